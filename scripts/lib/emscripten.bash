# Sourced by web-qt and the web build scripts: Debian's emscripten as Qt's build expects it. The
# caller defines fail.

emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

emcc_version() {
    emcc --version 2>/dev/null | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p'
}

# emscripten_environment CACHE: exports EMSDK (a stand-in folder in CACHE laid out as Qt's
# configure looks for an SDK, pointing at Debian's emscripten), EMSCRIPTEN, and NODE_PATH where
# the node on PATH is not Debian's and cannot find the modules emcc needs.
emscripten_environment() {
    local cache=$1
    command -v emcc >/dev/null || fail "emcc is not installed (Debian package emscripten)"
    [ -f "$emscripten_toolchain" ] || fail "no $emscripten_toolchain (Debian package emscripten)"
    local sdk=$cache/emsdk-debian
    if [ ! -f "$sdk/.emscripten" ]; then
        mkdir -p "$sdk/upstream/emscripten"
        ln -sfn /usr/bin/emcc "$sdk/upstream/emscripten/emcc"
        ln -sfn /usr/bin/em++ "$sdk/upstream/emscripten/em++"
        ln -sfn /usr/share/emscripten/cmake "$sdk/upstream/emscripten/cmake"
        echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$sdk/.emscripten"
    fi
    export EMSDK=$sdk EMSCRIPTEN=/usr/share/emscripten
    if ! node -e "require('acorn')" >/dev/null 2>&1; then
        export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
        node -e "require('acorn')" >/dev/null 2>&1 \
            || fail "node cannot load acorn, which emcc needs (Debian package node-acorn)"
    fi
}
