# Reads a .reg export (UTF-8, LF) on stdin and prints one value of its first key:
# "sz:<text>", "dword:<signed decimal>", or the export's own text for other types. Exit 1 when absent.
import re
import sys

name = sys.argv[1]
text = sys.stdin.read().replace("\\\n  ", "")  # long hex values continue on the next line
sections = 0
for line in text.split("\n"):
    if line.startswith("["):
        sections += 1
        continue
    m = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
    if sections != 1 or not m:
        continue
    if re.sub(r"\\(.)", r"\1", m.group(1)) != name:
        continue
    data = m.group(2)
    if data.startswith('"'):
        print("sz:" + re.sub(r"\\(.)", r"\1", data[1:-1]))
    elif data.startswith("dword:"):
        v = int(data[6:], 16)
        print("dword:%d" % (v - (1 << 32) if v >= 1 << 31 else v))
    else:
        print(data)
    sys.exit(0)
sys.exit(1)
