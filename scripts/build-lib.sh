# Sourced by the project's commands: the one way a build folder is configured and built.
#   zap_build DIR [--target T] [CMAKE OPTIONS...]
# configures DIR from the source tree with Ninja (quietly) and builds every target, or only
# T, with all cores.
zap_build() {
  local dir=$1
  shift
  local target=()
  if [[ "${1:-}" == --target ]]; then
    target=(--target "$2")
    shift 2
  fi
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)" "${target[@]}"
}
