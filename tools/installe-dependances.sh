#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and this machine lacks.
set -euo pipefail

paquets=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
         qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
         xvfb xauth xdotool fonts-dejavu-core
         # The sources' form (Debian 12's clang-format) and the window's public fields
         # (clang-query).
         clang-format clang-tools-14
         # The Debian package: built by CPack (dpkg-shlibdeps, file), judged by lintian,
         # desktop-file-validate and appstreamcli, then installed and watched at work (the MIME
         # database and the launcher's cache, xdg-mime, a screenshot, the files it opens, the
         # completion).
         # Outside a desktop, xdg-mime reads a file's type with mimetype (libfile-mimeinfo-perl),
         # which knows the MIME database; without it, file(1) says text/plain.
         dpkg-dev file lintian desktop-file-utils appstream shared-mime-info xdg-utils
         libfile-mimeinfo-perl imagemagick strace bash-completion
         # The screen reader's view: the accessibility bus on a private D-Bus session, read
         # through AT-SPI from Debian's Python.
         at-spi2-core dbus-daemon python3-pyatspi
         # The web page: the engine compiled by emscripten (whose JavaScript optimiser needs
         # acorn), tested in Debian's Chromium.
         emscripten node-acorn chromium)

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  echo "Installation : ${manquants[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

# Node and npm for the web page's tests, when the machine has none of its own.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends nodejs npm
fi
# The page's test tools, at the versions of the lock file; never a browser of Playwright's own.
racine="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -d "$racine/web/node_modules/playwright-core" ] || [ ! -d "$racine/web/node_modules/axe-core" ]; then
  (cd "$racine/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
