# A build folder made against another Qt prefix (one built with other features) must start
# afresh: its cache would keep that Qt's packages beside the new one's toolchain.
#   fresh_for_qt BUILD_FOLDER QT_PREFIX   prints --fresh when BUILD_FOLDER needs it
fresh_for_qt() {
    if [ -f "$1/CMakeCache.txt" ] && ! grep -q "^Qt6Core_DIR:PATH=$2/" "$1/CMakeCache.txt"; then
        echo --fresh
    fi
}
