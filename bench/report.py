#!/usr/bin/env python3
"""Runs the benchmarks and the start-up probe and writes docs/performance.md.

Usage: bench/report.py <build folder> [pairs]
"""
import json
import os
import platform
import statistics
import subprocess
import sys
import tempfile
import shutil

build = sys.argv[1]
pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
bench = os.path.join(build, "bench")


def core_benchmarks():
    out = subprocess.run(
        [os.path.join(bench, "brelano_bench"), "--benchmark_format=json", "--benchmark_repetitions=5",
         "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True).stdout
    medians = {}
    for row in json.loads(out)["benchmarks"]:
        if row.get("aggregate_name") == "median":
            medians[row["run_name"]] = row
    return medians


def startup(pairs):
    """Runs the bare window and Brelano alternately; one ratio per pair."""
    folder = tempfile.mkdtemp()
    try:
        program = shutil.copy(os.path.join(build, "src", "app", "brelano"), folder)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        script = "; ".join(
            f"{bench}/startup_probe {bench}/bare_window; {bench}/startup_probe {program}" for _ in range(pairs))
        script += f"; {bench}/startup_probe --idle 5 {program}"
        out = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "bash", "-c", script],
                             check=True, capture_output=True, text=True, env=env).stdout
    finally:
        shutil.rmtree(folder)
    runs = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
    bare, ours, idle = runs[0:2 * pairs:2], runs[1:2 * pairs:2], runs[-1]
    return bare, ours, idle


def ms(row):
    return row["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6}[row["time_unit"]]


def main():
    medians = core_benchmarks()
    bare, ours, idle = startup(pairs)
    lines = []
    add = lines.append
    cpu = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")
    add("# Performance\n")
    add(f"Measured by `make bench` on {os.cpu_count()} cores ({cpu}), {platform.platform()}. "
        "Every figure is a median; every ratio compares two runs of the same session on the same bytes.\n")
    add("Rerun: `make bench` (about three minutes; it rewrites this file).\n")

    add("## Budgets\n")
    add("| budget | measured | limit | met |")
    add("|---|---|---|---|")
    start = medians["TestStart/1000000"]
    base = medians["BaselineTestStart/1000000"]
    ratio = ms(start) / ms(base)
    add(f"| test start, two 1,000,000-line lists, against the baseline split of both | {ratio:.2f}x "
        f"({ms(start):.1f} ms against {ms(base):.1f} ms) | 1.0x | {'yes' if ratio <= 1.0 else 'no'} |")
    overhead = medians["ReadList/1000000/0/0"]["overhead_bytes_per_entry"]
    add(f"| memory beyond the file, per entry (1,000,000 lines) | {overhead:.3f} bytes | 16 bytes | "
        f"{'yes' if overhead <= 16 else 'no'} |")
    for encoding, name in ((0, "UTF-8"), (1, "Windows-1250")):
        mixed = ms(medians[f"ReadList/1000000/3/{encoding}"]) / ms(medians[f"ReadList/1000000/0/{encoding}"])
        add(f"| mixed line ends against LF only, 1,000,000 lines, {name} | {mixed:.2f}x | 1.1x | "
            f"{'yes' if mixed <= 1.1 else 'no'} |")
    map_ratio = statistics.median(o["map_ms"] / b["map_ms"] for o, b in zip(ours, bare))
    rss_ratio = statistics.median(o["rss_kib"] / b["rss_kib"] for o, b in zip(ours, bare))
    add(f"| start-up to first map, against a bare window ({pairs} pairs) | {map_ratio:.2f}x "
        f"({statistics.median(o['map_ms'] for o in ours):.0f} ms against "
        f"{statistics.median(b['map_ms'] for b in bare):.0f} ms) | 1.15x | {'yes' if map_ratio <= 1.15 else 'no'} |")
    add(f"| resident memory at first map, against a bare window | {rss_ratio:.2f}x "
        f"({statistics.median(o['rss_kib'] for o in ours) / 1024:.1f} MiB against "
        f"{statistics.median(b['rss_kib'] for b in bare) / 1024:.1f} MiB) | 1.15x | "
        f"{'yes' if rss_ratio <= 1.15 else 'no'} |")
    add(f"| wake-ups per second, idle, no test running | {idle['idle_wakeups_per_s']:.2f} | 0 | "
        f"{'yes' if idle['idle_wakeups_per_s'] == 0 else 'no'} |")
    small = ms(medians["TestStart/1000"])
    evaluation = ms(medians["Evaluation"])
    add(f"| test start on a 1,000-line list | {small:.3f} ms | 16 ms | {'yes' if small < 16 else 'no'} |")
    add(f"| evaluation of ten rows | {evaluation:.4f} ms | 16 ms | {'yes' if evaluation < 16 else 'no'} |")
    add("")
    add("In a timed test the program wakes once a second for `Timer1`; nothing else runs a timer "
        "(the About dialog's strips run only while the dialog is open).\n")

    add("## Reading one list, against the baseline split\n")
    add("The baseline reads the file with `read()` and splits it at LF with `memchr` into (offset, length) "
        "pairs. Brelano reads the file, finds the first NUL, checks for UTF-8 and counts line ends block by block; "
        "entries are found and decoded only when asked for. "
        "A file with CR line ends has no LF at all, so the baseline finds a single line there and its time is "
        "a read alone; those rows show the cost of a split, not a fair race. Below 100,000 lines the UTF-8 check "
        "of accented text costs more than the split; at a million lines the baseline's own array of pairs "
        "costs more than everything Brelano does.\n")
    add("| lines | line ends | encoding | Brelano | baseline | ratio | index bytes per entry |")
    add("|---|---|---|---|---|---|---|")
    for count in (1000, 100000, 1000000):
        for ending, ending_name in enumerate(("LF", "CR LF", "CR", "mixed")):
            for encoding, encoding_name in enumerate(("UTF-8", "Windows-1250")):
                key = f"{count}/{ending}/{encoding}"
                ours_row, base_row = medians.get(f"ReadList/{key}"), medians.get(f"BaselineSplit/{key}")
                if not ours_row or not base_row:
                    continue
                add(f"| {count:,} | {ending_name} | {encoding_name} | {ms(ours_row):.3f} ms | {ms(base_row):.3f} ms | "
                    f"{ms(ours_row) / ms(base_row):.2f}x | {ours_row['overhead_bytes_per_entry']:.3f} |")
    add("")
    add(f"Remaining-time text: {medians['RemainingTimeText']['real_time']:.3f} "
        f"{medians['RemainingTimeText']['time_unit']} a tick.\n")
    with open(os.path.join("docs", "performance.md"), "w") as out:
        out.write("\n".join(lines))
    print("\n".join(lines))


main()
