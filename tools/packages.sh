# The Debian packages the build, the tests and the program need.
BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libicu-dev libopencc-dev opencc libopencc-data
  nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  unicode-data python3
)
# libqt6sql6-sqlite: the SQLite driver of the favourites store;
# qt6-translations-l10n: Qt's own dialog and menu texts in Chinese.
RUNTIME_PACKAGES=(fonts-noto-cjk libopencc-data libqt6sql6-sqlite qt6-translations-l10n)
# poppler-utils: pdftotext reads back the text of a saved report.
TEST_PACKAGES=(poppler-utils)
