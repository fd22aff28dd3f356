#!/usr/bin/env python3
"""Tries the replay server as a crowd of strangers would, on loopback only, and prints what it held.

Usage: siege.py SERVER_BINARY PILOT_BINARY FLOOD_REPLAY

The pilot records the honest players' games anew. The flood sends near-copies of the other game, each claiming a
score a little above its own, which the judges refuse only once they have played the whole game.

Every client binds its own address in 127.0.0.0/8; every loop ends by its count or its time, and the servers that it
starts are stopped, and their files removed, at the end.
"""
import asyncio
import json
import os
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.parse

LIST_FORM = b"limit=50&page=0&revision=1.01"


def request(form, file="list.php"):
    return (f"POST /ombrax_replay/{file} HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            f"Content-Length: {len(form)}\r\nConnection: close\r\n\r\n").encode() + form


async def connect(port, address):
    return await asyncio.open_connection("127.0.0.1", port, local_addr=(address, 0))


async def ask(port, address, form, file="list.php", limit=35.0):
    """The status of one request, or 0 when none came in time, and the seconds it took."""
    start = time.monotonic()
    try:
        reader, writer = await asyncio.wait_for(connect(port, address), limit)
        writer.write(request(form, file))
        line = await asyncio.wait_for(reader.readline(), limit)
        writer.close()
        return (int(line.split()[1]) if line else 0), time.monotonic() - start
    except (OSError, asyncio.TimeoutError, IndexError, ValueError):
        return 0, time.monotonic() - start


async def hold(port, address, seconds, is_slow):
    """One connection that sends a header byte every half second, or nothing."""
    try:
        _, writer = await connect(port, address)
        writer.write(b"POST /ombrax_replay/list.php HTTP/1.1\r\nX-Slow: " if is_slow else b"")
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            await asyncio.sleep(0.5)
            if is_slow:
                writer.write(b"x")
        writer.close()
    except OSError:
        pass


async def lists_while(port, seconds):
    results = []
    end = time.monotonic() + seconds
    i = 0
    while time.monotonic() < end and i < 1000:
        results.append(await ask(port, f"127.3.{i // 250}.{1 + i % 250}", LIST_FORM, limit=5))
        i += 1
        await asyncio.sleep(0.1)
    return results


async def many_addresses(port):
    holders = [hold(port, f"127.1.{a // 250}.{1 + a % 250}", 20, c % 2 == 0) for a in range(249) for c in range(8)]
    held = asyncio.gather(*holders)
    await asyncio.sleep(2)  # all are connected
    results = await lists_while(port, 17)
    await held
    quick = sum(1 for status, took in results if status == 200 and took < 1)
    print(f"249 addresses x 8 slow or idle connections, 20 s: {quick} of {len(results)} lists from elsewhere "
          f"answered within 1 s ({100 * quick / max(1, len(results)):.1f}%)")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


async def growth_while(pid, tasks, seconds):
    """The most that the server grew by, in MiB, while the tasks ran."""
    before = resident_kib(pid)
    most = before
    end = time.monotonic() + seconds
    while time.monotonic() < end and not all(task.done() for task in tasks):
        await asyncio.sleep(0.25)
        most = max(most, resident_kib(pid))
    await asyncio.gather(*tasks)
    return (most - before) / 1024


async def endless_headers(port, pid):
    line = b"X-Endless: " + b"x" * 1000 + b"\r\n"

    connections = 0

    async def feed(n):
        """Header lines for 10 s, on a new connection each time that the server refuses the last."""
        nonlocal connections
        end = time.monotonic() + 10
        while time.monotonic() < end and connections < 100000:
            connections += 1
            try:
                _, writer = await connect(port, f"127.2.0.{1 + n}")
                writer.write(b"POST /ombrax_replay/list.php HTTP/1.1\r\n")
                while time.monotonic() < end:
                    writer.write(line * 64)
                    await writer.drain()
                    await asyncio.sleep(0.01)
                writer.close()
            except OSError:
                await asyncio.sleep(0.01)  # refused, as it should be
    grown = await growth_while(pid, [asyncio.ensure_future(feed(n)) for n in range(16)], 11)
    status, took = await ask(port, "127.2.1.1", LIST_FORM, limit=5)
    print(f"endless header lines from 16 connections at a time, 10 s ({connections} connections): the server grew "
          f"by {grown:.1f} MiB at most; a list right after: {status} in {took * 1000:.0f} ms")


async def heavy_bodies(port, pid):
    """32 addresses x 8 connections, each bringing an upload of 8 MiB over 8 s and leaving before its last byte."""
    size = 8 << 20
    chunk = b"x" * (64 << 10)

    async def bring(address):
        try:
            _, writer = await connect(port, address)
            writer.write(request(b"", "save.php").replace(b"Content-Length: 0", b"Content-Length: %d" % size))
            sent = 0
            end = time.monotonic() + 10
            while sent + len(chunk) < size and time.monotonic() < end:
                writer.write(chunk)
                await writer.drain()
                sent += len(chunk)
                await asyncio.sleep(8 * len(chunk) / size)
            writer.close()
        except OSError:
            pass  # refused, as it may be
    grown = await growth_while(pid, [asyncio.ensure_future(bring(f"127.6.0.{1 + a}")) for a in range(32) for _ in range(8)],
                               15)
    status, took = await ask(port, "127.6.1.1", LIST_FORM, limit=5)
    print(f"32 addresses x 8 uploads of 8 MiB on their way in: the server grew by {grown:.0f} MiB at most; a list right "
          f"after: {status} in {took * 1000:.0f} ms")


# What the game asks for in each of its categories, beside a player's own replays and their friends'.
CATEGORIES = [b"&difficulty_range=5&" + more for more in
              (b"", b"difficulty=1", b"difficulty=2", b"difficulty=5", b"difficulty=3", b"difficulty=4",
               b"highscore=true", b"highscore=true&difficulty=1", b"highscore=true&difficulty=4")] + [
              b"&id=player3", b"&gcids[0]=G1&gcids[1]=G2"]


def start_server(binary, database):
    server = subprocess.Popen([binary, "--listen", "127.0.0.1:0", "--db", database], stdout=subprocess.PIPE, text=True)
    return server, int(server.stdout.readline().split(":")[2].split("/")[0])


def stop_server(server):
    server.send_signal(signal.SIGTERM)
    try:
        server.wait(10)
    except subprocess.TimeoutExpired:
        server.kill()


async def crowded_store(binary, folder):
    """The lists of every category among 200,000 replays, in a database of their own."""
    database = os.path.join(folder, "crowded.db")
    stop_server(start_server(binary, database)[0])  # which makes its tables
    store = sqlite3.connect(database)
    with store:
        store.executemany("INSERT INTO replays (is_test, revision, user_id, gcid, name, difficulty, score, data, game) "
                          "VALUES (0, '1.01', ?, ?, ?, ?, ?, ?, ?)",
                          ((f"player{n}", f"G{n % 1000}", f"Player {n}", 1 + n % 5, (n * 7919) % 10 ** 8, "x" * 500,
                            f"game{n}") for n in range(200000)))
    store.close()
    server, port = start_server(binary, database)
    try:
        times = []
        for category in CATEGORIES:
            tries = [await ask(port, "127.7.0.1", LIST_FORM + category, limit=30) for _ in range(3)]
            median = sorted(took if status == 200 else float("inf") for status, took in tries)[1]
            times.append((median, category.decode()))
        took, category = max(times)
        print(f"200,000 replays stored: the slowest list of {len(CATEGORIES)} categories took {took * 1000:.0f} ms "
              f"({category}; the median of three)")
    finally:
        stop_server(server)


# Ten games, each unlike the others and all with the ships that their difficulty gives.
HONEST_GAMES = ([["--trial", "--difficulty", level] for level in ("EASY", "NORMAL", "HARD", "VERYHARD", "INSANE")] +
                [["--difficulty", level] for level in ("EASY", "NORMAL", "HARD", "VERYHARD", "INSANE")])


def record_honest_games(pilot, folder):
    games = []
    for n, options in enumerate(HONEST_GAMES):
        file = os.path.join(folder, f"honest{n}.json")
        subprocess.run([pilot, *options, "--mortal", "--record", file], stdout=subprocess.DEVNULL, timeout=120)
        with open(file) as text:
            games.append(json.load(text))
    return games


def upload_form(game, player, name, more=0):
    game = dict(game)
    game.pop("proof", None)
    header = dict(game["header"], userName=name, score=game["header"]["score"] + more)
    copy = dict(game, header=header)
    return urllib.parse.urlencode({"id": player, "revision": header["revision"], "name": name,
                                   "score": str(header["score"]), "difficulty": str(header["difficulty"]),
                                   "data": json.dumps(copy, separators=(",", ":"))}).encode()


async def starving_judges(port, flood_game, honest_games):
    stop = time.monotonic() + 40

    async def flood(address, n):
        count = 0
        while time.monotonic() < stop and count < 100:
            await ask(port, address, upload_form(flood_game, f"flood{address}", f"Copy {n}", 10 * (1 + count)),
                      "save.php", limit=40)
            count += 1

    floods = [asyncio.ensure_future(flood(f"127.4.0.{1 + a}", c)) for a in range(9) for c in range(8)]
    await asyncio.sleep(1)
    honest = await asyncio.gather(*[ask(port, f"127.5.0.{1 + p}", upload_form(game, f"player{p}", f"Player {p}"),
                                        "save.php", limit=40) for p, game in enumerate(honest_games)])
    for task in floods:
        task.cancel()
    taken = sum(1 for status, _ in honest if status == 200)
    print(f"9 addresses x 8 uploading copies: {taken} of {len(honest)} honest players from other addresses taken "
          f"(statuses {[status for status, _ in honest]}), the slowest in {max(t for _, t in honest):.1f} s")


async def main(binary, pilot, replay):
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))  # for both ends of every connection
    folder = tempfile.mkdtemp()
    try:
        await crowded_store(binary, folder)
        server, port = start_server(binary, os.path.join(folder, "replays.db"))
        try:
            await many_addresses(port)
            await endless_headers(port, server.pid)
            await heavy_bodies(port, server.pid)
            honest_games = record_honest_games(pilot, folder)
            await starving_judges(port, json.loads(replay), honest_games)
        finally:
            stop_server(server)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    with open(sys.argv[3]) as file:
        asyncio.run(main(sys.argv[1], sys.argv[2], file.read()))
