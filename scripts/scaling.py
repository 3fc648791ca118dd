#!/usr/bin/env python3
"""Times `kypselida check`, `run` and `flowchart` on generated programs of
growing nesting depth, list length, expression length and program length,
and fails when a stage grows faster than linearly (or by n log n) or takes a
second or more at the first size. A size beyond a stated limit must end at
once with a message that says the size is «υπερβολικ…».

usage: scaling.py KYPSELIDA [--quick]
"""
import math
import os
import subprocess
import sys
import tempfile
import time

HEADER = "ΠΡΟΓΡΑΜΜΑ Κλίμακα\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α{names}\nΑΡΧΗ\n  α <-- 0\n"
FOOTER = "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"


def nested(opening, closing, depth, counters=False):
    lines = []
    for d in range(depth):
        lines.append(opening(d))
    lines.append("ΓΡΑΨΕ α")
    lines.extend(closing(d) for d in reversed(range(depth)))
    names = "".join(f", ι{d}" for d in range(depth)) if counters else ""
    return HEADER.format(names=names) + "\n".join(lines) + "\n" + FOOTER


FAMILIES = {
    # name: (generator of size n, sizes, stages)
    "nested ΓΙΑ": (lambda n: nested(lambda d: f"ΓΙΑ ι{d} ΑΠΟ 1 ΜΕΧΡΙ 1", lambda d: "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", n, True),
                   [25, 50, 100, 200, 400]),
    "nested ΟΣΟ": (lambda n: nested(lambda d: "ΟΣΟ α < 0 ΕΠΑΝΑΛΑΒΕ", lambda d: "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", n),
                   [25, 50, 100, 200, 400]),
    "nested ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ": (lambda n: nested(lambda d: "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", lambda d: "ΜΕΧΡΙΣ_ΟΤΟΥ α = 0", n),
                              [25, 50, 100, 200, 400]),
    "nested ΑΝ": (lambda n: nested(lambda d: "ΑΝ α = 0 ΤΟΤΕ", lambda d: "ΤΕΛΟΣ_ΑΝ", n),
                  [1000, 2000, 10000, 100000]),
    "ΓΡΑΨΕ items": (lambda n: HEADER.format(names="") + "  ΓΡΑΨΕ " + ", ".join(["α"] * n) + "\n" + FOOTER,
                    [2000, 4000, 8000, 16000, 33334, 160000]),
    "expression": (lambda n: HEADER.format(names="") + "  α <-- 0" + " + 1" * (n // 4) + "\n" + FOOTER,
                   [12500, 25000, 50000, 100000, 1000000]),
    "lines": (lambda n: HEADER.format(names="") + "  α <-- α + 1\n" * n + FOOTER,
              [2500, 5000, 10000, 20000, 40000]),
}
STAGES = ["check", "run", "flowchart"]
LIMIT_WORD = "υπερβολικ"


def measure(tool, stage, path):
    started = time.monotonic()
    p = subprocess.run([tool, stage, path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                       stdin=subprocess.DEVNULL, timeout=120)
    elapsed = time.monotonic() - started
    text = p.stdout.decode("utf-8", "replace")
    limited = LIMIT_WORD in text.lower() and p.returncode != 0
    return elapsed, p.returncode, limited


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    tool = os.path.abspath(sys.argv[1])
    quick = "--quick" in sys.argv
    failures = []
    with tempfile.TemporaryDirectory() as work:
        base_path = os.path.join(work, "empty.psc")
        with open(base_path, "w", encoding="utf-8") as f:
            f.write(HEADER.format(names="") + FOOTER)
        base = min(measure(tool, "check", base_path)[0] for _ in range(3))
        print(f"start-up {base:.3f} s")
        print(f"{'family':24} {'size':>8} " + " ".join(f"{s:>16}" for s in STAGES))
        for family, (generate, sizes) in FAMILIES.items():
            if quick:
                sizes = sizes[:3]
            path = os.path.join(work, "p.psc")
            rows = []
            for n in sizes:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(generate(n))
                cells, row = [], {}
                for stage in STAGES:
                    try:
                        t, code, limited = measure(tool, stage, path)
                    except subprocess.TimeoutExpired:
                        t, code, limited = math.inf, -1, False
                    row[stage] = (t, code, limited)
                    mark = "limit" if limited else ("ok" if code == 0 else f"exit {code}")
                    cells.append(f"{t:9.3f} {mark:>6}")
                rows.append((n, row))
                print(f"{family:24} {n:8} " + " ".join(cells), flush=True)
            failures += judge(family, rows, base)
    for f in failures:
        print("FAIL:", f)
    sys.exit(1 if failures else 0)


def judge(family, rows, base):
    """Every stage below a second at the first size; from the first size that
    takes measurable time to the largest, the time beyond start-up grows at
    most like n log n (with room for noise), whether the program ran or was
    refused with the limit message."""
    failures = []
    for stage in STAGES:
        first_t, first_code, first_limited = rows[0][1][stage]
        if first_t >= 1.0:
            failures.append(f"{family}, {stage}: {first_t:.2f} s at size {rows[0][0]}")
        ran = [(n, r[stage][0] - base) for n, r in rows if r[stage][1] in (0, 1, 4)]
        for n, r in rows:
            t, code, limited = r[stage]
            if not limited and code not in (0, 1, 4):
                failures.append(f"{family}, {stage}: exit {code} at size {n}")
        # From the first size that takes a tenth of a second (below that the
        # start-up and the machine's noise dominate) to the largest.
        measurable = [(n, t) for n, t in ran if t >= 0.1]
        if len(measurable) >= 2:
            (n1, t1), (n2, t2) = measurable[0], measurable[-1]
            ratio = n2 / n1
            allowed = ratio * math.log2(max(n2, 2)) / math.log2(max(n1, 2)) * 1.5
            if t2 > t1 * allowed:
                failures.append(f"{family}, {stage}: {t1:.3f} s at {n1}, {t2:.3f} s at {n2} "
                                f"(more than {allowed:.1f} times)")
    return failures


if __name__ == "__main__":
    main()
