# Sourced by every benchmark that runs quintara: each service it could call points at this machine
# (port 9 refuses at once) and the position is off, so no run reaches beyond it. A benchmark that
# needs answers starts the stand-in, which points the services at itself for its own command.
export QUINTARA_LOCATION=off
export QUINTARA_AD_LIST_URL=http://127.0.0.1:9/ads/
export QUINTARA_GEOCODING_BASE=https://127.0.0.1:9
export QUINTARA_IP_SERVICE_BASE=http://127.0.0.1:9
export QUINTARA_BLOG_URL=http://127.0.0.1:9/blog
export QUINTARA_STORE_URL=http://127.0.0.1:9
