# Shared by scripts/setup, scripts/run and scripts/test. Source it; do not run it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The product's packages, then the reference libraries and tools of tests and benchmarks.
PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-image-formats-plugins libjpeg62-turbo-dev libasound2-dev
          xvfb xauth fonts-dejavu-core fonts-liberation2
          libgif-dev
          libfftw3-dev libvips-dev libstb-dev sox stress-ng)

# Installs whatever of PACKAGES is missing; does nothing when all are there.
ensure_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_tree DIR [cmake args...]: configures DIR once, then builds it. SV_WERROR=ON in the
# environment (CI sets it) turns warnings into errors, also in a tree configured before.
build_tree() {
    local dir="$1"; shift
    if [ ! -f "$ROOT/$dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
              -DSV_WERROR="${SV_WERROR:-OFF}" "$@"
    elif [ -n "${SV_WERROR:-}" ]; then
        cmake "$ROOT/$dir" -DSV_WERROR="$SV_WERROR" >/dev/null
    fi
    cmake --build "$ROOT/$dir" -j "$(nproc)"
}
