#!/usr/bin/env bash
# Installs the web page's npm tools (esbuild, playwright-core, axe-core, typescript) into
# web/node_modules exactly as web/package-lock.json pins them, and only when they are missing or
# older than the lock file, so a second run needs no network. After this nothing is fetched: the
# build and the tests read web/node_modules, and the browser is Debian's chromium, never one that
# playwright would download.
set -euo pipefail
cd "$(dirname "$0")/../web"

stamp=node_modules/.package-lock.json
if [ -f "$stamp" ] && [ ! package-lock.json -nt "$stamp" ]; then
    exit 0
fi

if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "node and npm are needed for the web page's tools (web/package.json)." >&2
    echo "Install a Node.js 20 or newer that brings npm (Debian 12's own nodejs is 18)." >&2
    exit 1
fi
major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$major" -lt 20 ]; then
    echo "node $(node --version) is too old for the web page's tools: playwright-core needs 20 or newer." >&2
    exit 1
fi

echo "Installing the web page's npm tools (npm ci in web/)"
# playwright-core alone never downloads a browser; the variable makes sure nothing else does.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
# npm ci keeps the lock file's time on its copy; touch it so the next run sees it as current.
touch "$stamp"
