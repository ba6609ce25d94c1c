# Shared by scripts/setup, scripts/run and scripts/test. Source it; do not run it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The product's packages, then the reference libraries and tools of tests and benchmarks.
PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-image-formats-plugins libjpeg62-turbo-dev libasound2-dev
          xvfb xauth xdotool xclip x11-apps x11-xkb-utils python3 fonts-dejavu-core
          fonts-liberation2
          libgif-dev libtiff-dev libpng-dev
          libfftw3-dev libvips-dev libstb-dev sox stress-ng
          gstreamer1.0-tools gstreamer1.0-plugins-base lld clang libclang-rt-14-dev)

# The AddressSanitizer + UBSan tree (scripts/test --sanitize, scripts/fuzz): clang, with the fuzz
# engine's coverage in every library, so the fuzz targets link from the tree's own libraries and
# need no tree of their own.
SANITIZE_TREE_ARGS=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
                    -DSV_SANITIZE=address,undefined -DSV_FUZZ=ON)

# Prints one step of a script as one line.
step() { echo "== $*"; }

# timed NAME COMMAND...: runs a command (a program: a shell function would run without set -e)
# and prints a line with its wall time and the processor time it and its children used, so a
# slow CI run shows where the time went. The line also goes to the file SV_TIMES names, if any.
timed() {
    local name="$1" report status=0 TIMEFORMAT
    shift
    report="$(mktemp)"
    TIMEFORMAT="$name: %0R s wall, %0U s user + %0S s system"
    { time "$@" 2>&4 4>&-; } 4>&2 2>"$report" || status=$?
    echo "== time: $(cat "$report")"
    [ -z "${SV_TIMES:-}" ] || cat "$report" >>"$SV_TIMES"
    rm -f "$report"
    return "$status"
}

# Installs whatever of PACKAGES is missing; does nothing when all are there. The package
# manager's output goes to a log file, named on the step's line.
ensure_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        step "packages: all ${#PACKAGES[@]} installed"
        return 0
    fi
    local log="$ROOT/build/setup-packages.log" sudo=""
    mkdir -p "$ROOT/build"
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    step "packages: installing ${#missing[@]} (${missing[*]}), log in $log"
    if ! { $sudo env DEBIAN_FRONTEND=noninteractive apt-get update &&
           $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
               "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 20 "$log"
        echo "packages: installation failed, see $log" >&2
        return 1
    fi
}

# build_tree DIR [cmake args...]: configures DIR once, then builds it. SV_WERROR=ON in the
# environment (CI sets it) turns warnings into errors, also in a tree configured before;
# SV_DEBUG_INFO=OFF leaves debug information out of a tree configured now (sanitizer trees keep
# line tables); SV_BUILD_TARGETS limits the build to those targets (CI's ThreadSanitizer tree).
build_tree() {
    local dir="$1"; shift
    if [ ! -f "$ROOT/$dir/build.ninja" ]; then
        step "configure: $dir (log in $ROOT/$dir/configure.log)"
        mkdir -p "$ROOT/$dir"
        cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
              -DSV_WERROR="${SV_WERROR:-OFF}" -DSV_DEBUG_INFO="${SV_DEBUG_INFO:-ON}" "$@" \
              >"$ROOT/$dir/configure.log" 2>&1 ||
            { cat "$ROOT/$dir/configure.log"; return 1; }
    elif [ -n "${SV_WERROR:-}" ]; then
        cmake "$ROOT/$dir" -DSV_WERROR="$SV_WERROR" >/dev/null
    fi
    step "build: $dir${SV_BUILD_TARGETS:+ ($SV_BUILD_TARGETS)}"
    # shellcheck disable=SC2086 # the target list splits on purpose
    timed "build $dir" \
        cmake --build "$ROOT/$dir" -j "$(nproc)" ${SV_BUILD_TARGETS:+--target $SV_BUILD_TARGETS}
}

# Starts Xvfb on a free display of 1024 x 768 and exports DISPLAY; XVFB_PID is its process.
start_xvfb() {
    local file
    file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$file" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 50); do [ -s "$file" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$file")"
    rm -f "$file"
}

# Waits up to 5 s for the program PID (a child of this shell) to end; sets PROGRAM_STATUS to
# its exit status, or to "running".
program_status() {
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$1" 2>/dev/null; then
        PROGRAM_STATUS=running
    else
        wait "$1" && PROGRAM_STATUS=0 || PROGRAM_STATUS=$?
    fi
}
