#!/usr/bin/env bash
# Makes the certificates of a local test: a CA of its own, a server certificate it signed for
# 127.0.0.1 and localhost, a "wronghost" certificate it signed for another host only, and a
# "stranger" certificate that no one signed (the two bad certificates).
# Keys are for tests on the loopback address only and are made anew on every build.
set -euo pipefail
dir="$1"
mkdir -p "$dir"
cd "$dir"
curve=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
openssl req -x509 "${curve[@]}" -keyout ca-key.pem -out ca.pem -days 3650 -subj "/CN=Quintara Test CA" \
  -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
openssl req "${curve[@]}" -keyout server-key.pem -out server.csr -subj "/CN=127.0.0.1" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca-key.pem -CAcreateserial -out server.pem -days 3650 \
  -extfile server.ext 2>/dev/null
openssl req "${curve[@]}" -keyout wronghost-key.pem -out wronghost.csr -subj "/CN=elsewhere.test" 2>/dev/null
printf 'subjectAltName=DNS:elsewhere.test\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >wronghost.ext
openssl x509 -req -in wronghost.csr -CA ca.pem -CAkey ca-key.pem -CAcreateserial -out wronghost.pem -days 3650 \
  -extfile wronghost.ext 2>/dev/null
openssl req -x509 "${curve[@]}" -keyout stranger-key.pem -out stranger.pem -days 3650 -subj "/CN=127.0.0.1" \
  -addext subjectAltName=IP:127.0.0.1,DNS:localhost 2>/dev/null
rm -f server.csr server.ext wronghost.csr wronghost.ext ca.srl
