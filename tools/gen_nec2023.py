#!/ usr / bin / env python3
""
    "Writes codes/nec2023_tables.h and codes/nec2023_tables.cpp from the CSV
    files in data /
    nec2023 /
        .Run from the top of the tree after a CSV changes :

    python3 tools /
    gen_nec2023.py

        The generated files are committed; the build does not run this script.
tests/codes/nec2023_tables_test.cpp compares every cell with the CSVs."""
import csv, os, sys, textwrap

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(TOP, 'data', 'nec2023')

COMMON = [('sources', 'Sources', 'text'), ('backing', 'Backing', 'backing'), ('note', 'Note', 'text')]
DEC, TEXT, INT, YESNO = 'dec', 'text', 'int', 'yesno'

#(csv file, table constant, title, [(column, field, kind)])
TABLES = [
    ('table_310_16.csv', 'Table310_16',
     'Table 310.16: allowable ampacities (A), not more than 3 current-carrying conductors, 30 C ambient. '
     '18 and 16 AWG: copper 90 C only; 14 AWG: copper only.',
     [('size', 'Size', TEXT), ('size_unit', 'SizeUnit', TEXT),
      ('cu_60c', 'Cu60', DEC), ('cu_75c', 'Cu75', DEC), ('cu_90c', 'Cu90', DEC),
      ('al_60c', 'Al60', DEC), ('al_75c', 'Al75', DEC), ('al_90c', 'Al90', DEC)]),
    ('table_310_15_B_1_1.csv', 'Table310_15B1_1',
     'Table 310.15(B)(1)(1): ambient temperature correction factors, 30 C base. Ranges are inclusive whole '
     'degrees; an open bound is none. A none factor: that insulation may not be used at that ambient.',
     [('range_c_text', 'RangeC', TEXT), ('range_f_text', 'RangeF', TEXT),
      ('lo_c', 'LoC', DEC), ('hi_c', 'HiC', DEC), ('lo_f', 'LoF', DEC), ('hi_f', 'HiF', DEC),
      ('factor_60c', 'Factor60', DEC), ('factor_75c', 'Factor75', DEC), ('factor_90c', 'Factor90', DEC)]),
    ('table_310_15_C_1.csv', 'Table310_15C1',
     'Table 310.15(C)(1): adjustment factors (percent) for more than 3 current-carrying conductors; '
     'counts are inclusive, an open bound is none.',
     [('conductors_text', 'ConductorsText', TEXT), ('lo', 'Lo', DEC), ('hi', 'Hi', DEC), ('percent', 'Percent', DEC)]),
    ('table_240_6_A.csv', 'Table240_6A',
     '240.6(A): standard ampere ratings of fuses and inverse time circuit breakers; FuseOnly marks the '
     'additional ratings for fuses only (2023), FuseOnly2020 those of the 2020 edition.',
     [('rating_a', 'Rating', DEC), ('fuse_only', 'FuseOnly', YESNO), ('fuse_only_2020', 'FuseOnly2020', YESNO)]),
    ('rule_240_4_D.csv', 'Rule240_4D',
     '240.4(D): largest overcurrent device (A) for small conductors, by size and material.',
     [('paragraph', 'Paragraph', TEXT), ('size', 'Size', TEXT), ('size_unit', 'SizeUnit', TEXT),
      ('material', 'Material', TEXT), ('max_ocpd_a', 'MaxDevice', DEC)]),
    ('table_250_122.csv', 'Table250_122',
     'Table 250.122: minimum equipment grounding conductor by the rating (A, not exceeding) of the '
     'overcurrent device ahead of it; the aluminum column is aluminum or copper-clad aluminum.',
     [('ocpd_max_a', 'DeviceMax', DEC), ('cu_size', 'CuSize', TEXT), ('cu_size_unit', 'CuSizeUnit', TEXT),
      ('al_size', 'AlSize', TEXT), ('al_size_unit', 'AlSizeUnit', TEXT)]),
    ('table_250_66.csv', 'Table250_66',
     'Table 250.66: grounding electrode conductor by the largest ungrounded conductor; a max size of none '
     'is the open-ended last row.',
     [('row', 'RowNumber', INT), ('cu_range_text', 'CuRangeText', TEXT), ('cu_max_size', 'CuMaxSize', TEXT),
      ('cu_max_size_unit', 'CuMaxSizeUnit', TEXT), ('al_range_text', 'AlRangeText', TEXT),
      ('al_max_size', 'AlMaxSize', TEXT), ('al_max_size_unit', 'AlMaxSizeUnit', TEXT),
      ('gec_cu_size', 'GecCuSize', TEXT), ('gec_cu_size_unit', 'GecCuSizeUnit', TEXT),
      ('gec_al_size', 'GecAlSize', TEXT), ('gec_al_size_unit', 'GecAlSizeUnit', TEXT)]),
    ('table_250_66_notes.csv', 'Table250_66Notes', 'The heading and notes of Table 250.66.',
     [('item', 'Item', TEXT), ('text', 'Text', TEXT)]),
    ('table_300_5_A.csv', 'Table300_5A',
     'Table 300.5(A): minimum cover (in.), one row per location and wiring-method column (1-5); Condition '
     'qualifies a cell, Footnotes names the footnotes (a;b) of Table300_5ANotes.',
     [('location_id', 'LocationId', INT), ('location', 'Location', TEXT), ('column_id', 'ColumnId', INT),
      ('column_heading', 'ColumnHeading', TEXT), ('min_cover_in', 'CoverInches', DEC),
      ('condition', 'Condition', TEXT), ('footnotes', 'Footnotes', TEXT)]),
    ('table_300_5_A_notes.csv', 'Table300_5ANotes', 'The numbering, title, footnotes and notes of Table 300.5(A).',
     [('item', 'Item', TEXT), ('text', 'Text', TEXT)]),
    ('table_314_16_A.csv', 'Table314_16A',
     'Table 314.16(A): metal boxes, volume (cu. in.). BoxType is round_octagonal, square, device, masonry, fs '
     'or fd; Cover is single or multiple for FS/FD boxes, else none ("-").',
     [('box_type', 'BoxType', TEXT), ('trade_size_in', 'TradeSize', TEXT), ('cover', 'Cover', TEXT),
      ('volume_in3', 'Volume', DEC)]),
    ('table_314_16_B_1.csv', 'Table314_16B1', 'Table 314.16(B)(1): free space (cu. in.) for each conductor.',
     [('size', 'Size', TEXT), ('size_unit', 'SizeUnit', TEXT), ('volume_in3_per_conductor', 'Volume', DEC)]),
    ('rules_314_16_B.csv', 'Rules314_16B',
     '314.16(B)(1)-(6): what counts in box fill, in volume allowances (0.25 = a quarter) of the size SizeBasis names.',
     [('paragraph', 'Paragraph', TEXT), ('item', 'Item', TEXT), ('allowances', 'Allowances', DEC),
      ('allowance_size_basis', 'SizeBasis', TEXT), ('text', 'Text', TEXT)]),
    ('rule_314_28.csv', 'Rule314_28',
     '314.28(A)(1) and (A)(2): pull and junction box dimensions as a multiple of the largest raceway trade size.',
     [('paragraph', 'Paragraph', TEXT), ('item', 'Item', TEXT), ('multiplier', 'Multiplier', DEC),
      ('plus_sum_of_others', 'PlusSumOfOthers', YESNO), ('text', 'Text', TEXT)]),
    ('rule_110_14_C.csv', 'Rule110_14C',
     '110.14(C): termination temperature; Column is "60", "75", "equipment", "connector" or "-".',
     [('paragraph', 'Paragraph', TEXT), ('max_circuit_a', 'MaxCircuit', DEC), ('size_from', 'SizeFrom', TEXT),
      ('size_to', 'SizeTo', TEXT), ('column_c', 'Column', TEXT), ('text', 'Text', TEXT)]),
    ('rules_430.csv', 'Rules430',
     'Article 430 motor rules (430.22, 430.32, 430.52(C)(1)(a)) and 250.122(D), 240.4(G).',
     [('paragraph', 'Paragraph', TEXT), ('item', 'Item', TEXT), ('percent', 'Percent', DEC),
      ('basis', 'Basis', TEXT), ('text', 'Text', TEXT)]),
    ('rules_conductor_sizing.csv', 'RulesConductorSizing',
     'Conductor and device sizing rules: 210.19(A)(1), 210.20(A), 215.2(A)(1), 215.3, 240.4(B), 240.4(C), 110.14(C)(1).',
     [('paragraph', 'Paragraph', TEXT), ('item', 'Item', TEXT), ('value', 'Value', DEC),
      ('basis', 'Basis', TEXT), ('text', 'Text', TEXT)]),
    ('ch9_table_1.csv', 'Ch9Table1',
     'Chapter 9 Table 1: percent of raceway area for 1, 2 and over 2 conductors, and Note 4 (nipples).',
     [('conductors_text', 'ConductorsText', TEXT), ('lo', 'Lo', DEC), ('hi', 'Hi', DEC),
      ('fill_percent', 'FillPercent', DEC)]),
    ('ch9_table_4.csv', 'Ch9Table4',
     'Chapter 9 Table 4: conduit and tubing, nominal inside diameter (in.) and areas (sq. in.) at 100, 40, '
     '53, 31 and 60 percent as printed.',
     [('raceway_type', 'RacewayType', TEXT), ('article', 'Article', TEXT), ('trade_size', 'TradeSize', TEXT),
      ('metric_designator', 'MetricDesignator', DEC), ('nominal_id_in', 'NominalId', DEC),
      ('area_100pct_in2', 'Area100', DEC), ('area_40pct_in2', 'Area40', DEC), ('area_53pct_in2', 'Area53', DEC),
      ('area_31pct_in2', 'Area31', DEC), ('area_60pct_in2', 'Area60', DEC)]),
    ('ch9_table_5.csv', 'Ch9Table5',
     'Chapter 9 Table 5: insulated conductors, approximate diameter (in.) and area (sq. in.). Types lists '
     'the insulation types of the row, space separated; "*" = without outer covering.',
     [('insulation_group', 'InsulationGroup', TEXT), ('types', 'Types', TEXT), ('size', 'Size', TEXT),
      ('size_unit', 'SizeUnit', TEXT), ('approx_diameter_in', 'Diameter', DEC), ('approx_area_in2', 'Area', DEC)]),
    ('ch9_table_8.csv', 'Ch9Table8',
     'Chapter 9 Table 8: conductor properties, area (cmil) and DC resistance at 75 C (ohm per 1000 ft).',
     [('size', 'Size', TEXT), ('size_unit', 'SizeUnit', TEXT), ('stranding', 'Stranding', TEXT),
      ('area_cmil', 'AreaCmil', DEC), ('r_cu_uncoated_ohm_per_kft', 'RCuUncoated', DEC),
      ('r_cu_coated_ohm_per_kft', 'RCuCoated', DEC), ('r_al_ohm_per_kft', 'RAl', DEC)]),
    ('ch9_table_9.csv', 'Ch9Table9',
     'Chapter 9 Table 9: AC resistance and reactance, 600 V, 3 phase, 60 Hz, 75 C, three single conductors '
     'in conduit (ohm to neutral per 1000 ft); Z085 = effective Z at 0.85 power factor.',
     [('size', 'Size', TEXT), ('size_unit', 'SizeUnit', TEXT),
      ('xl_pvc_al_conduit', 'XlPvcAlConduit', DEC), ('xl_steel_conduit', 'XlSteelConduit', DEC),
      ('r_cu_pvc', 'RCuPvc', DEC), ('r_cu_al_conduit', 'RCuAlConduit', DEC), ('r_cu_steel', 'RCuSteel', DEC),
      ('r_al_pvc', 'RAlPvc', DEC), ('r_al_al_conduit', 'RAlAlConduit', DEC), ('r_al_steel', 'RAlSteel', DEC),
      ('z085_cu_pvc', 'Z085CuPvc', DEC), ('z085_cu_al_conduit', 'Z085CuAlConduit', DEC),
      ('z085_cu_steel', 'Z085CuSteel', DEC), ('z085_al_pvc', 'Z085AlPvc', DEC),
      ('z085_al_al_conduit', 'Z085AlAlConduit', DEC), ('z085_al_steel', 'Z085AlSteel', DEC)]),
    ('table_430_248.csv', 'Table430_248',
     'Table 430.248: full-load current (A) of single-phase AC motors, by horsepower and voltage.',
     [('hp', 'Hp', TEXT), ('a_115v', 'A115', DEC), ('a_200v', 'A200', DEC), ('a_208v', 'A208', DEC),
      ('a_230v', 'A230', DEC)]),
    ('table_430_250.csv', 'Table430_250',
     'Table 430.250: full-load current (A) of three-phase induction motors, by horsepower and voltage.',
     [('hp', 'Hp', TEXT), ('a_115v', 'A115', DEC), ('a_200v', 'A200', DEC), ('a_208v', 'A208', DEC),
      ('a_230v', 'A230', DEC), ('a_460v', 'A460', DEC), ('a_575v', 'A575', DEC), ('a_2300v', 'A2300', DEC)]),
    ('table_430_52_C_1.csv', 'Table430_52C1',
     'Table 430.52(C)(1): maximum rating of the motor branch short-circuit and ground-fault device, percent '
     'of full-load current, by motor type and device.',
     [('motor_type', 'MotorType', TEXT), ('nontime_delay_fuse_pct', 'NonTimeDelayFuse', DEC),
      ('dual_element_fuse_pct', 'DualElementFuse', DEC),
      ('instantaneous_trip_breaker_pct', 'InstantaneousTripBreaker', DEC),
      ('inverse_time_breaker_pct', 'InverseTimeBreaker', DEC)]),
]

BACKING = {'two_plus_agree': 'Backing::TwoPlusAgree', 'one_source': 'Backing::OneSource', 'disputed': 'Backing::Disputed'}
YESNO_CPP = {'no': 'YesNo::No', 'yes': 'YesNo::Yes', '-': 'YesNo::None'}
TYPE = {DEC: 'Decimal', TEXT: 'const char*', INT: 'int16_t', YESNO: 'YesNo', 'backing': 'codes::Backing'}


def quote(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def cell(kind, v, where):
    if kind == DEC:
        if v != '-':
            float(v)  # a plain number or the dash, nothing else
        return quote(v)
    if kind == TEXT:
        return quote(v)
    if kind == INT:
        return str(int(v))
    if kind == YESNO:
        return YESNO_CPP[v]
    if kind == 'backing':
        return BACKING[v]
    sys.exit(f'{where}: unknown kind {kind}')


def main():
    h = ['// Generated by tools/gen_nec2023.py from data/nec2023/*.csv: do not edit; change the CSV and',
         '// run the script. One table per CSV file, one row per CSV line, the fields in the order of the',
         '// CSV columns. Numbers keep their exact text (Decimal); "-" cells are Decimal::None() or "-".',
         '// Sources, Backing and Note are the data set\'s own record of where each row comes from.',
         '#pragma once', '#include <cstdint>', '', '#include "codes/decimal.h"', '', 'namespace codes::nec2023 {', '']
    c = ['// Generated by tools/gen_nec2023.py from data/nec2023/*.csv: do not edit.',
         '#include "codes/nec2023_tables.h"', '', 'namespace codes::nec2023 {', '', '// clang-format off']
    for name, const, title, cols in TABLES:
        with open(os.path.join(DATA, name), newline='', encoding='utf-8') as f:
            rows = list(csv.reader(f))
        header, body = rows[0], rows[1:]
        cols = cols + COMMON
        if header != [col for col, _, _ in cols]:
            sys.exit(f'{name}: columns {header} differ from the generator\'s {[col for col, _, _ in cols]}')
        row_type = const + 'Row'
        h += ['// ' + line for line in textwrap.wrap(title, 114)]
        h.append(f'// ({name})')
        h.append(f'struct {row_type} {{')
        for _, field, kind in cols:
            h.append(f'    {TYPE[kind]} {field};')
        h.append('};')
        h.append(f'extern const TableView<{row_type}> {const};  // {len(body)} rows')
        h.append('')
        c.append(f'static const {row_type} {const}Rows[] = {{')
        for i, r in enumerate(body, 2):
            cells = [cell(kind, v, f'{name}:{i}') for v, (_, _, kind) in zip(r, cols)]
            c.append('    {' + ', '.join(cells) + '},')
        c.append('};')
        c.append(f'const TableView<{row_type}> {const}{{{const}Rows, sizeof {const}Rows / sizeof {const}Rows[0]}};')
        c.append('')
    c.append('// clang-format on')
    c += ['', '}  // namespace codes::nec2023']
    h += ['}  // namespace codes::nec2023']
    for path, lines in (('codes/nec2023_tables.h', h), ('codes/nec2023_tables.cpp', c)):
        with open(os.path.join(TOP, path), 'w', encoding='utf-8', newline='\n') as f:
            f.write('\n'.join(lines) + '\n')


main()
