#!/usr/bin/env python3
"""Lists the game's functions that run from launch until the title waits for a tap, which the
linker places side by side at the front of the program's code (src/app/start_functions.txt).

Spread over the whole program, the few hundred kilobytes that the start runs kept half of its
code resident, since the kernel maps a file's pages in blocks around each one touched. Run this
after a change to the start path, on the release build that ./run makes:
  scripts/order_start_functions.py
It plays the game as a new player and as a veteran, under callgrind in a virtual display, which
takes some minutes. Needs valgrind and Xvfb. A function the list does not name still works; it is
only placed among the rest.
"""
import glob
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, 'build', 'release', 'tavro')
LIST = os.path.join(ROOT, 'src', 'app', 'start_functions.txt')
# Each account's functions follow those of the accounts before it, so that a new player's title,
# which runs the fewest, touches the fewest pages.
ACCOUNTS = {'new': 'a new player', 'veteran': 'a veteran, beyond those of a new player'}
# The last request of the title's start, which the game's log names once it is answered; the game
# takes the signal that asks it for a screen report only by then.
LOGIN = 'Finish api=user/login'
# What the title shows once it takes the tap that starts the game.
START_BUTTON = '/TitleView/Buttons/GameStart'
# Under callgrind the game runs some fifty times slower than alone.
PATIENCE_SECONDS = 900
# Frames of the waiting title, so that what it runs while it waits is counted too.
TITLE_SECONDS = 20
POLL_SECONDS = 2
HEADER = """\
# The game's functions that run from launch until the title waits for a tap, which the linker
# places side by side. Made by scripts/order_start_functions.py; a name that no longer exists is
# passed over.
"""


def start_display():
    display = subprocess.Popen(['Xvfb', '-displayfd', '1', '-screen', '0', '1600x900x24',
                                '-nolisten', 'tcp', '-noreset'],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return display, ':' + display.stdout.readline().decode().strip()


def logged_in(game, log):
    if game.poll() is not None:
        sys.exit(f'the game ended before its title; see {log}')
    return os.path.exists(log) and LOGIN in open(log, errors='replace').read()


def title_waits(game, report):
    """Whether the game's screen report, asked for now, shows the title taking its tap."""
    if os.path.exists(report):
        os.remove(report)
    game.send_signal(signal.SIGUSR1)
    for _ in range(60):
        if game.poll() is not None:
            sys.exit(f'the game ended before its title; see {report}')
        if os.path.exists(report):
            lines = open(report).read().splitlines()
            if any(line.startswith('UI input is off') for line in lines):
                return False
            return any(line.startswith('tap') and START_BUTTON in line for line in lines)
        time.sleep(POLL_SECONDS / 4)
    return False


def profile(account, folder, display):
    """The dump callgrind makes of the game waiting at its title."""
    env = dict(os.environ, DISPLAY=display, HOME=folder, LIBGL_ALWAYS_SOFTWARE='1',
               SDL_AUDIODRIVER='dummy')
    out = os.path.join(folder, 'callgrind')
    game = subprocess.Popen(['valgrind', '--tool=callgrind', '--demangle=no', '--dump-instr=no',
                             '--compress-strings=no', f'--callgrind-out-file={out}.%p', GAME,
                             '--data-dir', folder, '--account', account],
                            env=env, start_new_session=True, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        log = os.path.join(folder, account, 'logs', 'crash.log')
        report = os.path.join(folder, account, 'screen.txt')
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (logged_in(game, log) and title_waits(game, report)):
            if time.monotonic() > deadline:
                sys.exit(f'the title did not take a tap within {PATIENCE_SECONDS} s')
            time.sleep(POLL_SECONDS)
        time.sleep(TITLE_SECONDS)
        subprocess.run(['callgrind_control', '--dump', str(game.pid)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The dump is named after the game's process and numbered; the local server's start
        # leaves one of its own, named after the forked process.
        dumps = glob.glob(f'{out}.{game.pid}.*')
        return dumps[0] if dumps else sys.exit('callgrind made no dump')
    finally:
        if game.poll() is None:
            os.killpg(game.pid, signal.SIGKILL)
        game.wait()


def game_functions(dump):
    """The names of the program's own functions that ran, in the dump's file of callgrind."""
    program = os.path.realpath(GAME)
    functions = set()
    current = None
    for line in open(dump):
        if line.startswith('ob='):
            current = os.path.realpath(line[3:].strip())
        elif line.startswith('fn=') and current == program:
            # A recursive call's name carries its depth, as in fn'2; a function without a symbol
            # is named by its address, and the start of the process is "(below main)".
            name = re.sub(r"'\d+$", '', line[3:].strip())
            if not name.startswith(('0x', '(')):
                functions.add(name)
    return functions


def main():
    if not os.path.exists(GAME):
        sys.exit(f'{GAME} is missing: build it with ./run first')
    listed = set()
    text = HEADER
    for account, who in ACCOUNTS.items():
        print(f'profiling the start as {who}...', file=sys.stderr, flush=True)
        display, address = start_display()
        try:
            with tempfile.TemporaryDirectory() as folder:
                found = game_functions(profile(account, folder, address)) - listed
        finally:
            display.terminate()
            display.wait()
        listed |= found
        text += f'\n# At the title of {who}\n' + ''.join(f'{name}\n' for name in sorted(found))
    with open(LIST, 'w') as file:
        file.write(text)
    print(f'{len(listed)} functions in {os.path.relpath(LIST, ROOT)}', file=sys.stderr)


if __name__ == '__main__':
    main()
