#!/usr/bin/env bash
# Signs a Windows program or installer in place (Authenticode, SHA-256):
#   sign-windows.sh CERTIFICATE.p12 FILE
# The certificate's password comes from KJ_SIGN_PASSWORD, handed to
# osslsigncode through a pipe, never on a command line where any user's ps
# would show it. KJ_SIGN_TIMESTAMP_URL, for releases, names an RFC 3161
# time-stamp server, whose stamp keeps the signature valid after the
# certificate expires.
set -euo pipefail
certificate=$1
file=$2
timestamp=()
if [[ -n ${KJ_SIGN_TIMESTAMP_URL:-} ]]; then timestamp=(-ts "$KJ_SIGN_TIMESTAMP_URL"); fi
signed=$file.signed
rm -f "$signed"
trap 'rm -f "$signed"' EXIT
osslsigncode sign -pkcs12 "$certificate" -readpass <(printf '%s' "${KJ_SIGN_PASSWORD-}") -h sha256 \
  -n "液状化判定ファイル変換" ${timestamp[@]+"${timestamp[@]}"} -in "$file" -out "$signed" >/dev/null
mv "$signed" "$file"
