"""Prints a DBC file as Debian's canmatrix reads it, as JSON: per frame its
identifier, extended flag, name, size and transmitters, and per signal the
start bit as written and as the position of the least significant bit."""
import json
import logging
import sys

import canmatrix.formats

logging.disable(logging.CRITICAL)
matrices = canmatrix.formats.loadp(sys.argv[1], flat_import=False, dbcImportEncoding="utf8")
frames = []
for matrix in matrices.values():
    for frame in matrix.frames:
        frames.append({
            "id": frame.arbitration_id.id,
            "extended": bool(frame.arbitration_id.extended),
            "name": frame.name,
            "size": frame.size,
            "transmitters": list(frame.transmitters),
            "signals": [{
                "name": s.name,
                "start": s.get_startbit(bit_numbering=1),
                "lsb": s.get_startbit(bit_numbering=1, start_little=True),
                "size": s.size,
                "little": bool(s.is_little_endian),
                "signed": bool(s.is_signed),
                "factor": float(s.factor),
                "offset": float(s.offset),
                "unit": s.unit,
            } for s in frame.signals],
        })
print(json.dumps({"frames": frames}))
