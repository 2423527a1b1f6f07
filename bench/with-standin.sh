# Sourced by the benchmarks that run quintara headless against the stand-in, after they set `build`
# and `here`: the services point at this machine (local-services.sh), and `root`, `quintara` and
# `standin` name the source tree and the bench build's programs, which must be there. `work` is a
# folder of the run's own, removed at exit.
source "$here/../local-services.sh"
root=$(cd "$here/../.." && pwd)
quintara="$build/src/main/quintara"
standin="$build/tools/standin/quintara-standin"
for file in "$quintara" "$standin" "$build/test-tls/ca.pem"; do
  [[ -e "$file" ]] || { echo "missing $file (build the bench preset first)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
