# Sourced by the scripts that build the whole program for Windows: the Windows build of Qt and
# libjpeg-turbo is ../shared/windows-sdk/qt-6.4.2-mingw64-sdk.tar.xz beside this checkout, or the file
# PARVENIX_WINDOWS_SDK names (docs/windows-sdk.md says how it is made).

windows_sdk_tarball=${PARVENIX_WINDOWS_SDK:-../shared/windows-sdk/qt-6.4.2-mingw64-sdk.tar.xz}

# Unpacks the SDK into build-windows/, again only when the tarball changes, and sets windows_sdk to its
# folder. Fails where there is no SDK.
unpack_windows_sdk() {
    [[ -f $windows_sdk_tarball ]] || return 1
    windows_sdk=$PWD/build-windows/$(basename "$windows_sdk_tarball" .tar.xz)
    local stamp
    stamp=$(stat -c '%s %Y' "$windows_sdk_tarball")
    if [[ ! -d $windows_sdk || $(cat "$windows_sdk.unpacked" 2>/dev/null) != "$stamp" ]]; then
        echo "Unpacking $windows_sdk_tarball"
        rm -rf "$windows_sdk"
        mkdir -p build-windows
        tar -C build-windows -xJf "$windows_sdk_tarball"
        echo "$stamp" >"$windows_sdk.unpacked"
    fi
}

# Configures a build for Windows against the unpacked SDK: configure_windows_build <folder> [cmake arguments]
configure_windows_build() {
    local build=$1
    shift
    # libjpeg-turbo's pkg-config file from the Windows build only, none of the host's.
    PKG_CONFIG_LIBDIR=$windows_sdk/libjpeg-turbo/lib/pkgconfig cmake -S . -B "$build" -G Ninja \
        --no-warn-unused-cli --toolchain "$windows_sdk/toolchain-mingw64.cmake" \
        -DCMAKE_PREFIX_PATH="$windows_sdk/qt;$windows_sdk/libjpeg-turbo" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@" >/dev/null
}
