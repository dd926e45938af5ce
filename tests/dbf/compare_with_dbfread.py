#!/usr/bin/python3
"""Compares dbfcat's output with Python's dbfread for every table given that dbfread reads.

Text-stored fields (C, N, F, D, L and ten-character memo references) must agree byte for byte
after the same treatment: bytes up to the first NUL, trailing blanks removed, escaped.
usage: compare_with_dbfread.py DBFCAT TABLE...
"""
import subprocess
import sys

import dbfread


def escape(raw):
    raw = raw.split(b'\0', 1)[0].rstrip(b' ')
    return (raw.replace(b'\\', b'\\\\').replace(b'\t', b'\\t')
            .replace(b'\n', b'\\n').replace(b'\r', b'\\r'))


def compare(dbfcat, path):
    try:
        table = dbfread.DBF(path, raw=True, load=True, ignore_missing_memofile=True,
                            encoding='latin1')
    except Exception as error:  # a table dbfread cannot read has nothing to compare
        print('skipped %s: %s' % (path, error))
        return 0
    out = subprocess.run([dbfcat, path], check=True, stdout=subprocess.PIPE).stdout
    lines = out.split(b'\n')[:-1]
    ours = {b' ': [], b'*': []}
    for line in lines:
        cells = line.split(b'\t')
        ours[b'*' if cells[0] == b'*' else b' '].append(cells[1:])
    failures = 0
    for mark, theirs in ((b' ', table.records), (b'*', table.deleted)):
        if len(theirs) != len(ours[mark]):
            print('%s: %d records marked %r, dbfread %d' % (path, len(ours[mark]), mark,
                                                          len(theirs)))
            failures += 1
            continue
        for number, (record, cells) in enumerate(zip(theirs, ours[mark])):
            for index, field in enumerate(table.fields):
                text_stored = field.type in 'CNFDL' or (field.type == 'M' and field.length == 10)
                if text_stored and escape(record[field.name]) != cells[index]:
                    # dbfread keeps the last of equal field names; compare the others only.
                    if [f.name for f in table.fields].count(field.name) > 1:
                        continue
                    print('%s: record %d field %s: %r, dbfread %r' % (
                        path, number + 1, field.name, cells[index], escape(record[field.name])))
                    failures += 1
    print('%s: %d records compared' % (path, len(lines)))
    return failures


def main():
    dbfcat = sys.argv[1]
    failures = sum(compare(dbfcat, path) for path in sys.argv[2:])
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
