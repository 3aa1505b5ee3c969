"""Reading the sample data set's files for the checks of this folder: the record files as the
data set stores them (little-endian 16-bit integers, blank-padded texts of code page 1252), and
a sample written afresh by makesample into a temporary folder."""

import os
import struct
import subprocess
import sys
import tempfile

LEGISLATOR_LENGTHS = (50, 62)  # older and newer generation; state code at 12, district at 14


class CheckFailed(Exception):
    pass


class Checks:
    """Collects failed checks, so that one run reports all of them."""

    def __init__(self, name):
        self.name = name
        self.failures = []
        self.count = 0

    def expect(self, condition, message):
        self.count += 1
        if not condition:
            self.failures.append(message)
        return condition

    def finish(self):
        for f in self.failures[:200]:
            print(f"FAILED: {f}")
        if len(self.failures) > 200:
            print(f"... and {len(self.failures) - 200} more")
        print(f"{self.name}: {self.count} checks, {len(self.failures)} failed")
        return 1 if self.failures else 0


def read(path):
    with open(path, "rb") as f:
        return f.read()


def records(data, length):
    if len(data) % length:
        raise CheckFailed(f"a file of {len(data)} bytes is not made of {length}-byte records")
    return [data[i:i + length] for i in range(0, len(data), length)]


def i16(rec, offset):
    return struct.unpack_from("<h", rec, offset)[0]


def text(rec, offset, width):
    return rec[offset:offset + width].decode("cp1252").strip(" \0")


class Sample:
    """A data set folder and what the checks read of it."""

    def __init__(self, root):
        self.root = root

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def house_record(self, congress):
        """(legislators, roll calls, .ctr, .cit, .cds counts) of "houses.dat", or None."""
        data = read(self.path("main", "houses.dat"))
        recs = records(data, 10)
        if congress > len(recs):
            return None
        return struct.unpack("<5h", recs[congress - 1])

    def houses(self):
        data = read(self.path("main", "houses.dat"))
        return [n + 1 for n, r in enumerate(records(data, 10)) if struct.unpack("<h", r[:2])[0] > 0]

    def seats(self, congress):
        """Every (state code, district) of the House's legislator file, with its member count."""
        count = self.house_record(congress)[0]
        data = read(self.path("house", f"{congress}.lcr"))
        if count <= 0 or len(data) % count or len(data) // count not in LEGISLATOR_LENGTHS:
            raise CheckFailed(f"house/{congress}.lcr: {len(data)} bytes for {count} legislators")
        seats = {}
        for rec in records(data, len(data) // count):
            key = (i16(rec, 12), i16(rec, 14))
            seats[key] = seats.get(key, 0) + 1
        return seats

    def states(self):
        """ "state.dat": state code -> (name, postal abbreviation, its integer: the FIPS code)."""
        out = {}
        for n, rec in enumerate(records(read(self.path("main", "state.dat")), 19), start=1):
            name = text(rec, 0, 15)
            if name:
                out[n] = (name, text(rec, 15, 2), i16(rec, 17))
        return out

    def state_list(self):
        """ "state list.dat": name, postal, accession, state map code, state code, spare, label."""
        out = []
        for rec in records(read(self.path("main", "state list.dat")), 33):
            out.append((text(rec, 0, 15), text(rec, 15, 2), i16(rec, 17), i16(rec, 19), i16(rec, 21),
                        i16(rec, 23), text(rec, 25, 8)))
        return out


def with_sample(makesample, options, check):
    """Writes a sample with makesample (and the options given) and runs check(Sample) on it."""
    with tempfile.TemporaryDirectory(prefix="tally-sample-") as root:
        done = subprocess.run([makesample, root, *options], capture_output=True, text=True)
        if done.returncode != 0:
            print(done.stdout + done.stderr)
            raise CheckFailed(f"makesample {' '.join(options)} ended with {done.returncode}")
        return check(Sample(root))


def main(check, option_sets):
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} <makesample>")
        return 2
    status = 0
    for options in option_sets:
        try:
            status |= with_sample(sys.argv[1], options, check)
        except CheckFailed as e:
            print(f"FAILED: {e}")
            status = 1
    return status
