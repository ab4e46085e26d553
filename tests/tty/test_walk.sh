#!/bin/bash
# Every item of the menu bar in a real terminal: open it from the menu,
# check its screen's title, leave it with Esc and check the desktop is back.
# Setup is checked by its colours, Quit last by the exit status.
. "$(dirname "$0")/lib.sh" "$1"

tty_start

# title letter, item letter, text the screen shows
while IFS='|' read -r menu item title; do
    [ -n "$menu" ] || continue
    tty_keys "$menu"
    sleep 0.15
    tty_keys "$item"
    tty_wait "$title"
    tty_keys Escape
    tty_wait_gone "$title"
    tty_wait "KORVANE Ver. 9.0"
    row1=$(tty_row 1)
    case $row1 in
        *"Lighting  Motor  General  Reference  Pipe & Wire  Setup  Quit"*) ;;
        *) tty_fail "menu bar not back after $title: '$row1'" ;;
    esac
done <<'ITEMS'
L|L|LIGHTING CALCS - ZONAL CAVITY METHOD
M|M|MOTOR CIRCUIT SPECIFICATION
G|B|BOX FILL & SIZING
G|S|JUNCTION, PULL BOX CALCULATION - STRAIGHT PULL
G|U|JUNCTION, PULL BOX CALCULATION - ANGLE OR U PULL
G|O|COST TO OPERATE
G|A|Amperes When Volts, VA And PF Are Known
G|V|VA When Volts, Amps & PF Are Known
G|P|MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN
G|H|MOTOR HP WHEN V, VA, PF & EFF ARE KNOWN
G|D|VOLTAGE DROP CALCULATION - SINGLE PHASE
G|F|POWER FACTOR CORRECTION - SINGLE PHASE
R|M|BOX CAPACITIES
R|P|STANDARD PULL & JUNCTION BOXES
R|F|STANDARD FUSE & BREAKER SIZES
R|E|MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR
R|G|GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS
R|K|KW / AMPERE TABLES
R|R|TRANSFORMER KVA / AMPERES
R|U|MINIMUM COVER REQUIREMENTS
R|A|CONDUCTOR AMPACITIES - NEC Table 310-16
R|T|CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS
P|C|CONDUIT FILL CALCULATION
P|P|PIPE & WIRE SELECTOR
ITEMS

# Setup: the colours change at once and the file is written.
background_of_row() { tty_screen_escapes | sed -n "${1}p"; }
tty_keys S
sleep 0.15
tty_keys C
for _ in $(seq 50); do
    [ -f korvane9.ini ] && break
    sleep 0.1
done
[ "$(cat korvane9.ini)" = "$(printf '7,1,0,7,4,8,15,0,12\r')" ] || tty_fail "Color Display did not write the colour line"
sleep 0.3
case $(tty_screen_escapes) in
    *"[44m"*|*";44m"*|*"[44;"*|*";44;"*) ;;
    *) tty_fail "no blue background after Color Display" ;;
esac
tty_keys S
sleep 0.15
tty_keys M
for _ in $(seq 50); do
    grep -q '^7,0,0,7,15,8,7,0,15' korvane9.ini && break
    sleep 0.1
done
grep -q '^7,0,0,7,15,8,7,0,15' korvane9.ini || tty_fail "Mono Display did not write the mono line"
sleep 0.3
case $(tty_screen_escapes) in
    *"[44m"*|*";44m"*|*"[44;"*|*";44;"*) tty_fail "still blue after Mono Display" ;;
esac

tty_quit
