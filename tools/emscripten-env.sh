# Sourced by the web build's scripts: Debian's emscripten with a writable cache.
# The packaged cache under /usr/share is read-only and the compiler writes to its cache (locks,
# libraries it builds on first use), so it works on a copy under build/. Its optimizer needs
# node-acorn, which Debian installs for its own node; NODE_PATH finds it for any node on PATH.
quintara_root=${quintara_root:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export EM_CACHE="$quintara_root/build/web-libs/em-cache"
export EM_FROZEN_CACHE=0
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

if [[ ! -f "$EM_CACHE/.copied" ]]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$(dirname "$EM_CACHE")"
  cp -a --reflink=auto /usr/share/emscripten/cache "$EM_CACHE"
  chmod -R u+w "$EM_CACHE"
  touch "$EM_CACHE/.copied"
fi
