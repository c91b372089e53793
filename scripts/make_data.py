#!/usr/bin/env python3
"""Generates the data files that lie beside the programs (data/).

device.name, one parameter file info/<chip>_20.S19 per model, About.txt, the
two title pictures and the package pictures (drawn by pictures.py). Run from the repository root; the output is committed.
Later parts of the program add their own generated files here.
"""
import os

import pictures

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

MODELS = """
VK62P83 VZ62P53 VZ33P79 VZ33P89 VZ33P53 VZ33P54 VZ62P53R QX35P39B QX85P88 QX85P58
QX35P69 QX35P53B QX35P64 QX35P33 QX35P59 QX85P04 QX35P74 QX35T58 QX65P58 QX85P587
QX63P38 QX66P087 QX66P19 QX63P79 QX68P88 QX63P438 QX66P04 QX65P548 QX69P58 QX66P887
QX63P738 QX66P09 QX63P0383 QX63P2683 QX63P0533 QX65P7575 QX63P0285 QX63E33 QX63T4863 QX3088
QX63P0688 QX63P0288 QX63P2383 QX65P7505 QX63P0636 QX63P0568 QX65P7545 QX65P7515 QX63P0638 QX62P0598
QXA305 QX63P0268 QX1152 QX62P7538 QX3033 QX4589 QX65P7365 QX63P2363 QX63P0298 QX63P0668
QX65P7395 QX62P0595 QX65P7358 QX63E0298 QX1137 QX1130 QX4536 QX1133 QX65P7325 QX1153
QX65P2865 QX1184 QX63F0696 QX63F0833 QX4538 QX1180 QX28F4889 QX63F0698 QX63F0693 QX1151
QX1185 QX28F0559 QX63P4898 QX63F0573 QX65P7375 QX62P0525 QX1163 QX63F0508 QX1198 QX63P0628
QX65P7305 QX1193 QX65P7345 QX1192 QX65F7185 QX65F7135 QX28F4839 QX63F0678 QX63F0863 QX1176
QX63P0228 QX63P0278 QX65P7315 QX1170 QX1102 QX1127 QX28F0542 QX63F0506 QX28F0939 QX63F0673
QX65P4875 QX63P2895 QX63F0336 QX28F4869 QX63F4823 QX63F0503 QX28F0549 QX28F0519 QX63F0543 QX63P0248
QX65P7685 QN1118 QX28F4899 QX63F0673B QX1144 QX63F7138 QX28F0939B QX63P0528 QN28FXKW QN4597
QX1120 QX1124 QX1121 QX1141 QR28F4356 W553 J655 QX63F0678B QX4526 QX1489
QX9553 QX63F0513 QX9559 QX1159B QX63F0573B QX1121B QX65P7325B QX65P7345B QX28F4829 QX63T0528
QX63F0356 QX63F0526 QX63P0628C RHL54 QX1122B QX63F4828 QX1171 RHL57 W550 QX63F0578B
""".split()
assert len(MODELS) == 160 and len(set(MODELS)) == 160

FAMILY_8D00 = {"QX66P887", "QXA305"}
AREA_4100 = set("VZ33P54 QX35P64 QX85P04 QX35P74 QX35T58 QX85P587 QX66P087 QX66P19 QX66P04 QX66P09 QX63P0636".split())
AREA_2100 = set("""VK62P83 VZ62P53 VZ33P79 VZ33P89 VZ33P53 VZ62P53R QX35P39B QX85P88 QX85P58 QX35P69 QX35P53B
QX35P33 QX35P59 QX65P58 QX63P38 QX63P79 QX68P88 QX63P438 QX65P548 QX69P58 QX63P738 QX63P0383 QX63P2683 QX63P0533
QX65P7575 QX63P0285 QX63E33 QX63T4863 QX3088 QX63P0688 QX63P0288 QX63P2383 QX65P7505 QX63P0568 QX65P7545 QX65P7515
QX63P0638 QX62P0598 QX63P0268 QX1152 QX62P7538 QX3033 QX4589 QX63P2363 QX1153 QX4538 QX63P0278""".split())


def family(model):
    if model in FAMILY_8D00:
        return "8D00"
    if model in AREA_4100 or model in AREA_2100:
        return "7D00"
    return "F000"


def s1_record(addr, data):
    body = bytes([len(data) + 3, addr >> 8, addr & 0xFF]) + bytes(data)
    checksum = (~sum(body)) & 0xFF
    return "S1" + body.hex().upper() + "%02X" % checksum + "\r\n"


def page_records(image, start, end_row):
    out = []
    for addr in range(start, end_row + 16, 16):
        out.append(s1_record(addr, image[addr:addr + 16]))
    return out


def parameter_file(model):
    image = bytearray([0xFF]) * 65536
    fam = family(model)
    if fam == "7D00":
        page, page_end, chip, chip_end = 0x7D00, 0x7DB0, 0x7DC0, 0x7FF0
        rom_end = 0x3FFF if model in AREA_4100 else 0x1FFF
        rom_words = 0x7D04
    elif fam == "8D00":
        page, page_end, chip, chip_end = 0x8D00, 0x8DB0, 0x8DC0, 0x8FF0
        rom_end = 0x7FFF
        rom_words = 0x8D04
    else:
        page, page_end, chip, chip_end = 0xF000, 0xF300, 0xF800, 0xF830
        rom_end = 0x7FFF
        rom_words = 0xF007
    # ROM range words, big-endian: start 0x0000, end rom_end.
    image[rom_words:rom_words + 4] = bytes([0x00, 0x00, rom_end >> 8, rom_end & 0xFF])
    if fam != "F000":
        # Program end (low byte first) of an empty program: nothing loaded yet.
        image[page + 0x80:page + 0x82] = bytes([0x00, 0x00])
    if fam != "F000":
        # IRC calibration window: lower limit, target, upper limit (high byte first).
        cal = page + 0x0E
        image[cal:cal + 6] = bytes([0x0F, 0x3C, 0x0F, 0xA0, 0x10, 0x04])
    else:
        image[0xF001:0xF007] = bytes([0x0F, 0x3C, 0x0F, 0xA0, 0x10, 0x04])
    # Chip page: rolling-code record switched off (mode 0xFF), the rest blank.
    image[chip] = 0xFF
    lines = page_records(image, page, page_end) + page_records(image, chip, chip_end)
    lines.append("S9030000FC\r\n")
    return "".join(lines)


PACKAGE_PICTURES = [
    "pp.bmp", "k339b.bmp", "k333.bmp", "k364.bmp", "k353b.bmp", "k358.bmp", "k348.bmp", "k359.bmp",
    "k658.bmp", "k648.bmp", "k698.bmp", "k853r.bmp", "k858.bmp", "k888.bmp", "k8504.bmp", "k6888.bmp",
    "k604.bmp", "K887.bmp", "k374.bmp", "k679.bmp", "k358t.bmp", "k305.bmp",
]
assert set(PACKAGE_PICTURES) == set(pictures.PACKAGES)


# Programmer firmware: one stand-in S-record file per firmware line of the
# programmer. The file name carries the version between its first 13 and its last
# 5 characters; the image itself carries the stand-in marker and the same version
# bytes, so that the simulator can report the version of what it was given.
STANDIN_MARKER = b"QUILLON STAND-IN FIRMWARE"
FIRMWARE_BASE = 0x08004000
FIRMWARES = {
    # kind: (prefix of 13 characters, (major, minor, year - 2000, month, day), description)
    "OTP": ("HaldenFW_OTP_", (3, 2, 26, 5, 18), "一次性编程芯片"),
    "MTP": ("HaldenFW_MTP_", (2, 7, 26, 4, 2), "多次编程芯片"),
    "FLS": ("HaldenFW_FLS_", (4, 1, 26, 6, 30), "闪存芯片"),
    "51F": ("HaldenFW_51F_", (1, 9, 26, 2, 11), "8051 闪存芯片"),
}
WORD14_MODELS = set("""QX65P7365 QX65P7375 QX65P2865 QX65P7395 QX65F7185 QX1489 W553 QX65F7135 QX65P7325
QX65P7305 QX65P7345 QX65P7315 QX1163 QX65P7358 QX65P4875 QX65P7685 QX65P7505 QX65P7325B QX65P7345B QX1122B
W550""".split())
TYPE_8051 = set("""QN28FXKW QN4597 QR28F4356 QX28F0519 QX28F0542 QX28F0549 QX28F0559 QX28F0939 QX28F0939B
QX28F4829 QX28F4839 QX28F4869 QX28F4889 QX28F4899 QX9559""".split())
# Lines of firmware.name that belong to no model (the two models of those
# device.name lines take the line of QN1118).
UNUSED_FIRMWARE_LINES = {154, 158}


def firmware_kind(model):
    if family(model) != "F000":
        return "OTP"
    if model in TYPE_8051:
        return "51F"
    if model in WORD14_MODELS:
        return "MTP"
    return "FLS"


def firmware_file_name(kind):
    prefix, v, _ = FIRMWARES[kind]
    return "%sv%d.%d_20%d.%d.%d.srec" % (prefix, v[0], v[1], v[2], v[3], v[4])


def s3_record(addr, data):
    body = bytes([len(data) + 5]) + addr.to_bytes(4, "big") + bytes(data)
    return "S3" + body.hex().upper() + "%02X" % ((~sum(body)) & 0xFF) + "\r\n"


def firmware_image(kind):
    _, v, _ = FIRMWARES[kind]
    head = STANDIN_MARKER + bytes(v)
    body = bytearray(head)
    seed = sum(kind.encode())
    while len(body) < 760:
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        body.append((seed >> 16) & 0xFF)
    text = "S0" + (bytes([len(STANDIN_MARKER) + 3, 0, 0]) + STANDIN_MARKER).hex().upper()
    text += "%02X" % ((~(len(STANDIN_MARKER) + 3 + sum(STANDIN_MARKER))) & 0xFF) + "\r\n"
    for off in range(0, len(body), 16):
        text += s3_record(FIRMWARE_BASE + off, body[off:off + 16])
    text += "S70508004000B2\r\n"
    return text


def firmware_catalogue():
    lines = []
    for n, m in enumerate(MODELS, start=1):
        if n in UNUSED_FIRMWARE_LINES:
            lines.append("\t\t\r\n")
            continue
        kind = firmware_kind(m)
        lines.append("%s\t%s\t%s\r\n" % (m, firmware_file_name(kind), FIRMWARES[kind][2]))
    assert len(lines) == 160
    return "".join(lines)


def stand_in_image(tag, size, seed):
    """A firmware image in place of the maker's: it starts with a marker text that
    tells the tools (and the simulated boot loader) what it is, then filler."""
    head = (tag + "\r\nThis image only runs on the programmer simulator.\r\n").encode("ascii")
    out = bytearray(head)
    state = seed
    while len(out) < size:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        out.append((state >> 16) & 0xFF)
    return bytes(out[:size])


def write(path, data, mode="w"):
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    if mode == "w":
        with open(full, "w", encoding="gbk", newline="") as f:
            f.write(data)
    else:
        with open(full, "wb") as f:
            f.write(data)


def main():
    write("device.name", "".join(m + "\r\n" for m in MODELS))
    for m in MODELS:
        write(os.path.join("info", m + "_20.S19"), parameter_file(m))
    write("About.txt", "Torvane Electronics Co., Ltd.\r\n托凡电子有限公司\r\nQuillon V1.0.0 2026-12\r\nhttps://quillon.example.org\r\n")
    write("firmware.name", firmware_catalogue())
    for kind in FIRMWARES:
        write(os.path.join("Update", firmware_file_name(kind)), firmware_image(kind))
    write(os.path.join("image", "torvane1.bmp"), pictures.title_logo(), "b")
    write(os.path.join("image", "torvane2.bmp"), pictures.title_banner(), "b")
    # Package pictures of the chip selection dialog, each drawn from its package.
    for name in PACKAGE_PICTURES:
        kind, pins = pictures.PACKAGES[name]
        write(os.path.join("image", name), pictures.package_picture(kind, pins), "b")
    # Portshift's two boot-loader images (stand-ins): the serial type, sent over
    # HID in 16-byte frames, and the HID type, sent over the serial port.
    write("SerialIap.bin", stand_in_image("QUILLON STAND-IN FIRMWARE: SERIAL IAP", 101840, 1), "b")
    write("HidIap.bin", stand_in_image("QUILLON STAND-IN FIRMWARE: HID IAP", 101888, 2), "b")


if __name__ == "__main__":
    main()
