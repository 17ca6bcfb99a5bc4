# The Debian packages the build, the tests and the program need. opencc and
# libopencc-data serve only the table generator, which the tests re-run.
BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libicu-dev opencc libopencc-data
  nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  unicode-data python3
)
RUNTIME_PACKAGES=(fonts-noto-cjk)
