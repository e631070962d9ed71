#!/usr/bin/env python3
"""Measures the busy scenes and the start against a bare window, and prints them beside the figures
kept in benchmarks/figures.tsv. ./bench --report runs it once the release build is done."""
import argparse
import csv
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BENCHMARKS = os.path.join(ROOT, 'build', 'release', 'benchmarks')
FIGURES = os.path.join(ROOT, 'benchmarks', 'figures.tsv')
FRAME_BUDGET_MS = 1
MEMORY_BUDGET_MIB = 300
FLOOR_MEMORY_SHARE = 1.1
FLOOR_FIRST_FRAME_SHARE = 0.9
APP_OPEN_BUDGET_MS = 250

# Each busy scene: its name in the table, its frame benchmark, its memory benchmark.
SCENES = [
    ('dance battle', 'BattleDisplayFrameOutsideGl', 'PeakMemoryInDanceBattle'),
    ('rhythm game, 1,000 notes', 'RhythmGameFrameOutsideGl/1000', 'PeakMemoryInRhythmGame1000Notes'),
    ('gacha reveal', 'GachaRevealFrameOutsideGl', 'PeakMemoryInGachaReveal'),
    ('quest map', 'QuestMapFrameOutsideGl', 'PeakMemoryInQuestMap'),
    ('room date in 3D', 'RoomDateTwoTalkingFrameOutsideGl', 'PeakMemoryInRoomDate3D'),
    ('weekly minigame', 'WeeklyGameFrameOutsideGl', 'PeakMemoryInWeeklyGame'),
]
# The waits from a tap to the first complete frame: each app from the home, and the quest map's
# start button to the battle's play.
WAITS = '^AppOpenFromHome/|^QuestMapToBattle/'
BATTLE_WAIT = 'battle from the map'
# What first_frame prints for each run.
FIRST_FRAME_LINE = re.compile(r'first (-?[\d.]+) s, settled ([\d.]+) s, RSS (\d+) MiB')


def run_benchmarks(pattern):
    """The JSON records of the benchmarks whose names match `pattern`, run in one process."""
    out = subprocess.run([BENCHMARKS, f'--benchmark_filter={pattern}', '--benchmark_format=json'],
                         check=True, capture_output=True, text=True, cwd=ROOT).stdout
    return json.loads(out)['benchmarks']


def base_name(record):
    """A record's name without the options Google Benchmark appends, such as /iterations:600."""
    return '/'.join(p for p in record['name'].split('/') if ':' not in p and p != 'manual_time')


def measure_frames(scenes):
    pattern = '|'.join(f'^{re.escape(frame)}/' for _, frame, _ in scenes)
    records = {base_name(r): r for r in run_benchmarks(pattern)}
    return {frame: (records[frame]['median_ms'], records[frame]['p99_ms']) for _, frame, _ in scenes
            if frame in records}


def measure_waits():
    """Each wait's name (its app, or "battle from the map") with its median and longest in ms."""
    print('waits from a tap...', file=sys.stderr, flush=True)
    waits = {}
    for record in run_benchmarks(WAITS):
        name = base_name(record).split('/')
        label = name[1] if name[0] == 'AppOpenFromHome' else BATTLE_WAIT
        waits[label] = (record['median_ms'], record['longest_ms'])
    return waits


def measure_memory(scenes):
    # Memory that an earlier benchmark freed may stay with the process, so each has one of its own.
    peaks = {}
    for name, _, memory in scenes:
        print(f'peak memory: {name}...', file=sys.stderr, flush=True)
        for record in run_benchmarks(f'^{memory}/'):
            peaks[memory] = record['max_rss_mib']
    return peaks


def first_frames(tool, name, runs, command, folder):
    """The median first frame in seconds and the median title memory in MiB over `runs` runs."""
    out = subprocess.run([tool, name, str(runs), *command], check=True, capture_output=True,
                         text=True, cwd=folder).stdout
    found = [FIRST_FRAME_LINE.search(line) for line in out.splitlines()]
    found = [m for m in found if m]
    if not found:
        raise RuntimeError(f'first_frame printed nothing of {name}:\n{out}')
    return (statistics.median(float(m.group(1)) for m in found),
            statistics.median(float(m.group(3)) for m in found))


def measure_start(tools, runs, before):
    """The bare window, the game through ./run and alone, and the game from before a change when
    `before` names it, one after the other."""
    tool = os.path.join(tools, 'first_frame')
    floor = os.path.join(tools, 'love_floor')
    missing = [what for what, there in [(tool, os.path.isfile(tool)), (floor, os.path.isdir(floor)),
                                        ('love', shutil.which('love'))] if not there]
    if missing:
        print(f'The start is not measured: {", ".join(missing)} missing (give --tools DIR; '
              'love is installed with apt, for this measurement only).', file=sys.stderr)
        return {}
    # Each row: its name in the table, first_frame's name for its files, and the command.
    programs = [('floor', 'floor', ['love', floor]),
                ('./run', 'run', [os.path.join(ROOT, 'run')]),
                ('game alone', 'game', [os.path.join(ROOT, 'build', 'release', 'tavro')])]
    if before:
        programs.append(('game before', 'before', [os.path.abspath(before)]))
    with tempfile.TemporaryDirectory() as folder:
        print(f'first frame: {", ".join(row for row, _, _ in programs)}...', file=sys.stderr,
              flush=True)
        return {row: first_frames(tool, name, runs, command, folder)
                for row, name, command in programs}


def read_figures():
    if not os.path.exists(FIGURES):
        return {}
    with open(FIGURES, newline='') as file:
        return {row[0]: row[1:] for row in csv.reader(file, delimiter='\t') if row and row[0][0] != '#'}


def write_figures(frames, peaks, start, waits, earlier):
    rows = []
    for name, frame, memory in SCENES:
        median, p99 = frames.get(frame, ('', ''))
        rows.append([name, fmt(median, 2), fmt(p99, 2), fmt(peaks.get(memory, ''), 1)])
    for name, (median, longest) in waits.items():
        rows.append([f'open {name}', fmt(median, 0), fmt(longest, 0), ''])
    for name in ['floor', './run', 'game alone']:
        if name in start:
            rows.append([name, fmt(start[name][0], 2), fmt(start[name][1], 0), ''])
        elif name in earlier:
            rows.append([name, *earlier[name]])
    with open(FIGURES, 'w', newline='') as file:
        file.write('# The last recorded ./bench --report: scene, median ms, p99 ms, peak MiB; '
                   'open app, median ms, longest ms; or start, first frame s, title MiB.\n')
        csv.writer(file, delimiter='\t', lineterminator='\n').writerows(rows)


def fmt(value, places):
    return f'{value:.{places}f}' if isinstance(value, float) else str(value)


def verdict(value, limit):
    return '' if value == '' else ('met' if value <= limit else '**missed**')


def print_waits(waits, earlier):
    print()
    print(f'| from a tap to the first complete frame | median ms (< {APP_OPEN_BUDGET_MS}) '
          '| longest ms | earlier median / longest |')
    print('| --- | --- | --- | --- |')
    for name, (median, longest) in waits.items():
        before = earlier.get(f'open {name}', ['', ''])
        # The goal is the apps'; a battle's wait is given as it is.
        goal = verdict(median, APP_OPEN_BUDGET_MS) if name != BATTLE_WAIT else ''
        print(f'| {name} | {median:.0f} {goal} | {longest:.0f} | {before[0]} / {before[1]} |')


def print_tables(frames, peaks, start, earlier):
    print(f'| scene | median ms | p99 ms (< {FRAME_BUDGET_MS}) | earlier median / p99 '
          f'| peak MiB (< {MEMORY_BUDGET_MIB}) | earlier peak |')
    print('| --- | --- | --- | --- | --- | --- |')
    for name, frame, memory in SCENES:
        median, p99 = frames.get(frame, ('', ''))
        peak = peaks.get(memory, '')
        before = earlier.get(name, ['', '', ''])
        print(f'| {name} | {fmt(median, 2)} | {fmt(p99, 2)} {verdict(p99, FRAME_BUDGET_MS)} '
              f'| {before[0]} / {before[1]} | {fmt(peak, 1)} {verdict(peak, MEMORY_BUDGET_MIB)} '
              f'| {before[2]} |')
    if not start:
        return
    floor_first, floor_mib = start['floor']
    print()
    print(f'| start | first frame s | times the floor (<= {FLOOR_FIRST_FRAME_SHARE}) | title MiB '
          f'| times the floor (<= {FLOOR_MEMORY_SHARE}) | earlier first s / MiB |')
    print('| --- | --- | --- | --- | --- | --- |')
    for name, (first, mib) in start.items():
        before = earlier.get(name, ['', ''])
        late, heavy = first / floor_first, mib / floor_mib
        # The floor is the measure, not a program held to it.
        goals = ('', '') if name == 'floor' else (verdict(late, FLOOR_FIRST_FRAME_SHARE),
                                                  verdict(heavy, FLOOR_MEMORY_SHARE))
        print(f'| {name} | {first:.2f} | {late:.2f} {goals[0]} | {mib:.0f} | {heavy:.2f} {goals[1]} '
              f'| {before[0]} / {before[1]} |')


def main():
    parser = argparse.ArgumentParser(prog='./bench --report', description=__doc__)
    parser.add_argument('--tools', default=os.path.join(ROOT, '..', 'shared', 'tools'),
                        help='where first_frame and love_floor are (default: ../shared/tools)')
    parser.add_argument('--runs', type=int, default=3, help='launches of each program (default 3)')
    parser.add_argument('--before', metavar='PROGRAM',
                        help='a game built before a change, whose start is measured beside this '
                             "build's in the same run")
    parser.add_argument('--record', action='store_true',
                        help='keep this run in benchmarks/figures.tsv as the earlier figures')
    args = parser.parse_args()
    earlier = read_figures()
    start = measure_start(args.tools, args.runs, args.before)
    print('frames of the busy scenes...', file=sys.stderr, flush=True)
    frames = measure_frames(SCENES)
    peaks = measure_memory(SCENES)
    waits = measure_waits()
    print_tables(frames, peaks, start, earlier)
    print_waits(waits, earlier)
    if args.record:
        write_figures(frames, peaks, start, waits, earlier)


if __name__ == '__main__':
    main()
