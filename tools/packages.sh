# The Debian packages the build, the tests and the program need. opencc and
# libopencc-data serve only the table generator, which the tests re-run.
BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libicu-dev opencc libopencc-data
  nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  unicode-data python3 librsvg2-bin
)
# libqt6sql6-sqlite: the SQLite driver of the favourites store;
# qt6-translations-l10n: Qt's own dialog and menu texts in Chinese.
RUNTIME_PACKAGES=(fonts-noto-cjk libqt6sql6-sqlite qt6-translations-l10n)
# poppler-utils: pdftotext, pdffonts and pdfimages read back a saved report.
TEST_PACKAGES=(poppler-utils)
# What tools/package needs besides the build: dpkg-shlibdeps and file, with
# which CPack finds the package's dependencies.
PACKAGING_PACKAGES=(dpkg-dev file)
# What ./test needs to check the package.
PACKAGE_CHECK_PACKAGES=(lintian desktop-file-utils appstream)
# tools/fuzz only: clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-dev)
