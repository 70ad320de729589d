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
def utf16(text, n):
    return text.encode("utf-16-le")[:n].ljust(n, b"\0")


def utf8(text, n):
    return text.encode()[:n].ljust(n, b"\0")


def winner(rank, name, user):
    return struct.pack("<I", rank) + utf16(name, 34) + utf8(user, 42) + struct.pack("<II", rank * 100, rank == 1)


write("records", "server_info", b"\7" + head(10001) + bytes([10, 0, 0, 2]) + struct.pack("<H", 35111)
      + utf16("https://kivo.example/up", 512) + b"\3" + utf16("New version", 512))
write("records", "client_switch", b"\x08" + head(10006) + struct.pack("<IiII", 20010001, -5, 3, 40) + bytes([1]) * 50)
notice = b"\1\2" + utf16("Title", 50) + utf16("https://kivo.example/n", 512)
write("records", "notice", b"\x09" + head(10007) + notice + "Maintenance tonight".encode("utf-16-le")[:36])
write("records", "notice_short", b"\x09" + head(10007) + notice[:300])
write("records", "custom_service", b"\x0a" + head(10008))
write("records", "cdkey", b"\x0b" + head(10009) + struct.pack("<I", 2) + utf16("Starter", 52)
      + struct.pack("<5I5i", 10001, 10002, 0, 0, 0, 500, 10, 0, 0, 0))
write("records", "luckychest_list", b"\x0c" + head(10003) + struct.pack("<8I8i8iI", *range(24), 300))
write("records", "luckychest_award", b"\x0d" + head(10004) + struct.pack("<Iii", 9001, 2, 7))
write("records", "online_awards", b"\x0e" + head(10015) + struct.pack("<20I20i20i", *range(60)))
write("records", "game_ads_id", b"\x0f" + head(10016) + utf8("admob", 80) + utf8("vungle", 80) + utf8("vidnet", 80)
      + bytes([0xEE]) * 400)
top = utf8("device-0042", 42) + struct.pack("<II", 20010001, 4) + utf16("13800000000", 30) + utf16("Me", 34)
top += struct.pack("<I", 900) + b"".join(utf8("id%d" % i, 42) + utf16("P%d" % i, 34) + struct.pack("<II", max(0, 1000 - i) if i < 5 else 0, i + 1)
                                         for i in range(30)) + struct.pack("<I", 2)
assert len(top) == 2642
write("records", "top_list", b"\x10" + head(5012) + top)
winners = [winner(3, "c", ""), winner(0, "x", ""), winner(1, "a", "device-0042"), winner(2, "b", ""), winner(0, "y", "")]
winners += [winner(0, "", "")] * 25
winner_list = utf8("device-0042", 42) + struct.pack("<IiI", 20010001, 9, 2) + b"".join(winners)
assert len(winner_list) == 2694
write("records", "winner_list", b"\x11" + head(5013) + winner_list)
write("records", "upload_score", b"\x12" + head(5014, 4711, 4))
write("records", "endless_award", b"\x13" + head(5015) + utf8("device-0042", 42) + struct.pack("<III", 20010001, 1, 5)
      + utf8("Gold cup", 52) + struct.pack("<5I5i", 10001, 10002, 0, 9, 0, 500, 10, 0, 1, 0))
write("records", "endless_info", b"\x14" + head(10005) + b"\x18" + "Run far".encode("utf-16-le") + b"!")
write("records", "ad_server_addr_empty", b"\x15" + head(6503) + bytes([127, 0, 0, 1]) + struct.pack("<HBhh", 13802, 0, 0, 0))
write("records", "ad_server_addr_texts", b"\x15" + head(6503) + bytes([10, 0, 0, 2]) + struct.pack("<HB", 80, 1)
      + struct.pack("<h", 9) + b"localhost" + struct.pack("<h", 3) + b"::1")
ad = struct.pack("<iiB", 12, 2, 0) + b"".join(struct.pack("<h", len(t)) + t for t in
                                                 [b"Sky Rally", b"com.kivo.sky", b"https://s/sky", b"http://c/m/promo.mp4?v=3"])
write("records", "ad_list", b"\x16" + head(6501) + struct.pack("<QB", 4711, 3) + ad * 3)
write("records", "ad_list_cut", b"\x16" + head(6501) + struct.pack("<QB", 1, 200) + ad * 2)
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
