#!/usr/bin/python3
"""Reads every table in a folder with Python's dbfread and compares its records with what our
reader saw, which the test left beside each table (NAME.dbf -> NAME.txt, a line per record:
the deletion mark and the fields' text without trailing blanks, tab-separated; records not
deleted first, then the deleted ones). Tables named lasting-* were left by runs in which every
file call failed from some point on, even the repair of a half-written record at the end:
dbfread, which reads up to the end mark rather than by the count, may see such a record after
ours.
usage: read_with_dbfread.py FOLDER
"""
import os
import sys

import dbfread


def lines_of(path):
    table = dbfread.DBF(path, raw=True, load=True, encoding='latin1')
    lines = []
    for mark, records in ((' ', table.records), ('*', table.deleted)):
        for record in records:
            cells = [record[field.name].rstrip(b' ').decode('latin1') for field in table.fields]
            lines.append('\t'.join([mark] + cells))
    return lines


def main():
    folder = sys.argv[1]
    failures = 0
    tables = sorted(name for name in os.listdir(folder) if name.endswith('.dbf'))
    for name in tables:
        path = os.path.join(folder, name)
        try:
            theirs = lines_of(path)
        except Exception as error:
            print('%s: dbfread fails: %r' % (name, error))
            failures += 1
            continue
        with open(path[:-4] + '.txt', encoding='latin1', newline='\n') as ours_file:
            ours = ours_file.read().splitlines()
        if name.startswith('lasting-') and theirs[:len(ours)] == ours:
            continue
        if theirs != ours:
            print('%s: dbfread reads %r, we read %r' % (name, theirs, ours))
            failures += 1
    print('%d tables read by dbfread, %d disagree' % (len(tables), failures))
    sys.exit(1 if failures or not tables else 0)


if __name__ == '__main__':
    main()
