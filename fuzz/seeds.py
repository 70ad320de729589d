#!/usr/bin/env python3
"""Writes the seed inputs under corpus/ from the codec's golden vectors (run it after changing a seed)."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
MASK = 0x5A


def scramble(body):
    return bytes(b ^ (i & 0xFF if i & 1 else MASK) for i, b in enumerate(body))


def frame(body, length=None):
    return struct.pack(">i", len(body) + 4 if length is None else length) + body


def head(msg_id, player_id=0, result=0):
    return struct.pack("<IIi", msg_id, player_id, result)


def str16(text):
    data = text.encode() + b"\0"
    return struct.pack("<h", len(data)) + data


def unit(kind, value, name, title):
    return struct.pack("<Bh", kind, value) + str16(name) + title.encode("utf-16-le").ljust(8, b"\0")[:8]


def probe():
    out = struct.pack("<BbHHiIfdqQ", 2, -3, 65535, 0x5929, -20010001, 7, 1.5, -2.25, 2**63 - 1, 2**64 - 1)
    out += "车手".encode().ljust(8, b"\0")
    out += struct.pack("<h", 2) + unit(1, -1, "abc", "Kivo") + unit(2, 300, "", "")
    out += struct.pack("<B", 3) + struct.pack("<3H", 1, 2, 3)
    out += struct.pack("<H", 2) + struct.pack("<2i", 100, -100)
    out += unit(3, 0, "x", "ab") + unit(4, 1, "yz", "") + unit(5, 2, "", "tail")
    out += str16("note")
    return out


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


empty = frame(scramble(head(5001)))
activity = frame(scramble(head(5001) + struct.pack("<iBi", 20010001, 0, 7)))
assert activity.hex() == "00000019d3125a035a055a075a095a0b4b596b0e5a165a135a"
cut = {
    "empty_record": b"\0\0" + empty,
    "activity_5001": b"\0\0" + activity,
    "one_and_a_half": b"\0\0" + empty + empty[:8],
    "two_at_offset": b"\x10\0" + empty + activity,
    "length_4": b"\0\0" + frame(b""),
    "length_0": b"\0\0" + frame(b"\1\2", 0),
    "length_minus_1": b"\0\0" + frame(b"\1\2", -1),
    "length_3": b"\0\0" + frame(b"\xaa", 3),
    "length_15": b"\0\0" + frame(bytes(11)),
    "overflow": b"\0\5" + empty,
}
for name, data in cut.items():
    write("frame_cut", name, data)

def activity_info(id, items, title, tips, content):
    out = struct.pack("<iiiBBQQ", id, 3, 10021, 2, 1, 1700000000, 1700086400)
    out += struct.pack("<h", len(items)) + b"".join(struct.pack("<i", v) for v in items)
    out += struct.pack("<h", len(items)) + b"".join(struct.pack("<i", 1) for v in items)
    for text in (title, tips, content):
        data = text.encode()
        out += struct.pack("<h", len(data)) + data
    return out


def activity_unit(id, content):
    out = struct.pack("<iIIBBqq", id, 4, 7, 1, 2, 0, 0)
    out += struct.pack("<10I", *range(100, 110)) + struct.pack("<10I", *range(10))
    out += ("Title%d" % id).encode("utf-16-le").ljust(62, b"\0") + "Tips".encode("utf-16-le").ljust(62, b"\0")
    data = content.encode("utf-16-le")
    return out + struct.pack("<I", len(data)) + data


write("records", "activity_list_new", b"\1" + head(5005) + struct.pack("<h", 3) + activity_info(0, [], "", "", "")
      + activity_info(7, [1, -2], "Double coins", "x2", "All week") + activity_info(8, [], "", "after empty", ""))
write("records", "activity_list", b"\2" + head(10002) + b"".join(activity_unit(i + 1, "ab" * (i % 3)) for i in range(20)))
write("records", "rtt_answer", b"\3" + head(25000) + struct.pack("<i", 0))
write("records", "server_addr_empty", b"\4" + head(5001) + bytes.fromhex("7f000001 3a89 00 0000 0000 0000".replace(" ", "")))
write("records", "server_addr_texts", b"\4" + head(5001, 0, 2) + bytes.fromhex("7f0000011f9001")
      + struct.pack("<h", 9) + b"localhost" + struct.pack("<h", 3) + b"::1" + struct.pack("<h", -1))
write("records", "switch_value", b"\5" + head(5002, 4711) + struct.pack("<Qh3i", 1 | 1 << 63, 3, 3, 0, -7)
      + b"".join(struct.pack("<h", len(t)) + t for t in (b"banner", b"inter", b"rewarded", b"", b"vidnet", b"aud")))
write("records", "switch_value_short_list", b"\5" + head(5002) + struct.pack("<Qh", 0, 400) + struct.pack("<i", 1))
write("records", "ads_id", b"\6" + head(5001) + b"ca-app-pub".ljust(80, b"\0") + bytes(80) + b"v" * 80)
write("records", "probe_full", b"\0" + head(10001) + probe())
write("records", "probe_short", b"\0" + head(10001) + probe()[:40])

big = frame(scramble(head(10012) + bytes(range(256)) * 511 + bytes(131072 - 16 - 256 * 511)))
small = frame(scramble(head(10001) + bytes(1000 - 16)))
assert len(big) == 131072
stream = {
    "two_frames": b"\0\1" + empty + activity,
    "largest_between_small": b"\0\7" + small + big + small,
    "empty_then_bad": b"\0\2" + frame(b"") + empty + frame(b"\1\2", 0),
    "short_body": b"\0\3" + frame(bytes(5)),
}
for name, data in stream.items():
    write("recv_stream", name, data)
