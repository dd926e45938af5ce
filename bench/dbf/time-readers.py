#!/usr/bin/python3
"""Times the readers of one table (best wall time of several runs, output discarded) and
prints the figures and the ratios against ours. usage: time-readers.py DBF_BENCH TABLE"""
import subprocess
import sys
import time

RUNS = 7


def best_time(command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)  # warm the cache
    best = float('inf')
    for _ in range(RUNS):
        start = time.perf_counter()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        best = min(best, time.perf_counter() - start)
    return best


def main():
    bench, table = sys.argv[1], sys.argv[2]
    print(subprocess.run([bench, table], check=True, stdout=subprocess.PIPE,
                         text=True).stdout.strip())
    readers = [
        ('ours (CDatabase::Read)', [bench, table]),
        ('ours, moving only', [bench, '--moving-only', table]),
        ('dbfdump', ['dbfdump', table]),
        ('dbfread', ['/usr/bin/python3', '-c',
                     'import dbfread, sys\n'
                     'for record in dbfread.DBF(sys.argv[1]): pass', table]),
        ('cat', ['cat', table]),
    ]
    times = {}
    for name, command in readers:
        times[name] = best_time(command)
        print('%-24s %9.1f ms' % (name, times[name] * 1000))
    ours = times['ours (CDatabase::Read)']
    print('dbfdump / ours: %6.1fx   (target at least 5x)' % (times['dbfdump'] / ours))
    print('dbfread / ours: %6.1fx   (target at least 50x)' % (times['dbfread'] / ours))
    print('ours / cat:     %6.1fx   (target at most 3x)' % (ours / times['cat']))


if __name__ == '__main__':
    main()
