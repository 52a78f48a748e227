#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are missing.
# Sourced by ./play and ./check.
qb_install_packages() {
  local root list missing=()
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  list=$(grep -v '^\s*#' "$root/packages.txt" | grep -v '^\s*$')
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Install these packages, or their equivalents:"
    echo "$list" | tr '\n' ' '; echo
    return 0
  fi
  for p in $list; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}
