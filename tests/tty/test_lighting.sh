# The lighting worksheet in a real terminal, reached from the menu bar:
# the 40 x 30 ft room with the 4-lamp 2 x 4 lay-in fixture needs 11.
. "$(dirname "$0")/lib.sh" "$1"

export LC_ALL=C.UTF-8
tty_start

tty_keys L
tty_wait "Lighting Calcs"
tty_keys L
tty_wait "LIGHTING CALCS - ZONAL CAVITY METHOD"
tty_wait "Room Length   (ft):"

for value in 40 30 10 10 2.5 50 80 50 20; do
    tty_field "$value"
    sleep 0.05
done
tty_wait "Percent Floor Effective Reflectance . : 19"

# F2: built-in fixture, fluorescent group, third fixture.
tty_keys F2
tty_wait "Built-in Fixture Type"
tty_keys Enter
tty_wait "Hi-Intensity Discharge"
tty_keys Down Enter
tty_wait "2 x 4 Lay-in (4 F40 Lamps)"
tty_keys Down Down Enter
tty_wait "Calculated Number Of Fixtures Required:  11"

tty_expect_row 5 "Room Square Footage .............. :    1200.0"
tty_expect_row 7 "Ceiling Cavity Ratio ................ :  0.00"
tty_expect_row 8 "Percent Ceiling Effective Reflectance : 80"
tty_expect_row 10 "Room Cavity Ratio ................... :  2.2"
tty_expect_row 12 "Floor Cavity Ratio .................. :  0.73"
tty_expect_row 15 "Fixture Type: 2 x 4 Lay-in (4 F40 Lamps)"
tty_expect_row 16 "Fixture CU  : .53 "
tty_expect_row 16 "Lamps/Fixture  : 4 "
tty_expect_row 17 "Lumens/Fixture : 12600 "

# Esc leaves the worksheet for the desktop; then Quit.
tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "ZONAL CAVITY METHOD"
tty_quit
