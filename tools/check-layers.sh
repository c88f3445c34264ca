#!/usr/bin/env bash
# Checks that every include of src/ names a folder its floor may see. The build enforces the
# same order (each floor's library sees only the headers of the floors it links); this check
# names the offending line at once and also covers the folders no library builds on this host
# (the Win32 ones natively). Floors, from the ground up:
#   ui                  the class library
#   platform            the platform services, on the class library
#   shell               brelk's ground: main window, pages, start-up, context
#   tweaks customise sysinfo online uninstall    brelk's subsystems, never one another
#   app                 brelk put together: knows every subsystem
#   setup launcher      the installer and uninstall.exe's start of brelk, on the platform
#   main                the entry points
# Prints each include that runs the wrong way and exits non-zero when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

declare -A sees=(
    [ui]="ui"
    [platform]="ui platform"
    [platform/fake]="ui platform"
    [shell]="ui platform shell"
    [tweaks]="ui platform shell tweaks"
    [customise]="ui platform shell customise"
    [sysinfo]="ui platform shell sysinfo"
    [online]="ui platform shell online"
    [uninstall]="ui platform shell uninstall"
    [app]="ui platform shell tweaks customise sysinfo online uninstall app"
    [setup]="ui platform setup"
    [launcher]="ui platform launcher"
    [main]="ui platform app setup launcher main"
)
bad=0
# report HITS: prints the offending include lines, if any, and marks the check failed.
report() {
    [ -n "$1" ] || return 0
    printf '%s\n' "$1"
    bad=1
}
for floor in "${!sees[@]}"; do
    allowed=$(tr ' ' '|' <<<"${sees[$floor]}")
    exclude=()
    [ "$floor" = platform ] && exclude=(--exclude-dir=fake)
    report "$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_0-9]+/' "src/$floor" \
        --include='*.h' --include='*.cpp' "${exclude[@]}" |
        grep -vE "#[[:space:]]*include[[:space:]]+\"($allowed)/")"
done
# The fakes are for the tests alone.
report "$(grep -rnE '#[[:space:]]*include[[:space:]]+"platform/fake/' src --include='*.h' \
    --include='*.cpp' | grep -v '^src/platform/fake/')"
for folder in src/*/; do
    folder=${folder#src/}
    folder=${folder%/}
    [ -n "${sees[$folder]:-}" ] || {
        echo "src/$folder is no floor of tools/check-layers.sh"
        bad=1
    }
done

if [ "$bad" -ne 0 ]; then
    echo "includes above run against the floors (see ARCHITECTURE.md)" >&2
    exit 1
fi
echo "includes run downwards only"
