"""Prints the points of a GPX file as Debian's gpxpy reads them, one JSON
array [kind, lat, lon, name] per line, waypoints, route points, track points."""
import json
import sys

import gpxpy

with open(sys.argv[1], encoding="utf-8-sig") as f:
    gpx = gpxpy.parse(f)
for p in gpx.waypoints:
    print(json.dumps(["waypoint", p.latitude, p.longitude, p.name or ""]))
for r in gpx.routes:
    for p in r.points:
        print(json.dumps(["routepoint", p.latitude, p.longitude, p.name or ""]))
for t in gpx.tracks:
    for s in t.segments:
        for p in s.points:
            print(json.dumps(["trackpoint", p.latitude, p.longitude, p.name or ""]))
