#!/usr/bin/env python3
"""Generates the data files that lie beside the programs (data/).

device.name, one parameter file info/<chip>_20.S19 per model, About.txt, the
two title pictures and the package pictures (drawn by pictures.py). Run from the repository root; the output is committed.
The models, their order and their memory facts are read from the chip table
(chip/model.h and chip/chip_table.cpp).
Later parts of the program add their own generated files here.
"""
import os
import re

import pictures

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

def read_models():
    """The model names in model order, from the model list of chip/model.h."""
    with open(os.path.join(ROOT, "chip", "model.h"), encoding="utf-8") as f:
        text = f.read()
    body = re.search(r"#define QUILLON_MODELS\(X\)(.*?)\n\n", text, re.S).group(1)
    return re.findall(r"X\((\w+)\)", body)


def _members(body):
    """{field: value} of a designated initializer body "a = x, .b = y" (no nesting)."""
    fields = {}
    for item in filter(None, (i.strip() for i in body.split(","))):
        key, value = (x.strip() for x in item.split("="))
        fields[key.lstrip(".")] = value
    return fields


def read_memory_facts():
    """The memory facts of every row of chip/chip_table.cpp: model name -> {field: value}.

    A base row states its memory facts in its initializer. An intermediate row and a
    chip's row copy their parent's facts (a base row, an intermediate row, or any chip's
    row named by its model, wherever it stands) and change some (`c.memory.field = value;`)."""
    with open(os.path.join(ROOT, "chip", "chip_table.cpp"), encoding="utf-8") as f:
        text = f.read()
    assert "c.memory = {" not in text, "chip_table.cpp: memory facts are set field by field"
    known = {}
    for name, memory in re.findall(r"constexpr Chip (\w+) = \{\s*\.memory = \{([^}]*)\}", text):
        known[name] = _members(memory)
    derived = {}  # name of a row (an intermediate row's name or "Model::<model>") -> (parent, body)
    for name, parent, body in re.findall(
            r"constexpr Chip (\w+) = intermediate\((\w+), \[\]\(Chip& c\) \{(.*?)\n\}\);", text, re.S):
        derived[name] = (parent, body)
    rows = re.findall(r"\brow\(((?:Model::)?\w+), Model::(\w+), \[\]\(Chip& c\) \{(.*?)\n *\}[),]", text, re.S)
    for parent, model, body in rows:
        derived["Model::" + model] = (parent, body)

    def resolve(name, seen=()):
        if name not in known:
            assert name in derived and name not in seen, "chip_table.cpp: no row, or a loop of parents, at " + name
            parent, body = derived[name]
            fields = dict(resolve(parent, seen + (name,)))
            for key, value in re.findall(r"c\.memory\.(\w+) = ([^;]+);", body):
                fields[key] = value.strip()
            known[name] = fields
        return known[name]

    return {model: resolve("Model::" + model) for _, model, _ in rows}


MODELS = read_models()
# The model list is the one list every count follows: each name once.
assert MODELS and len(set(MODELS)) == len(MODELS), "chip/model.h: empty model list or a name twice"
MEMORY = read_memory_facts()
assert sorted(MEMORY) == sorted(MODELS)


def family(model):
    return {"Family::F7D00": "7D00", "Family::F8D00": "8D00"}.get(MEMORY[model].get("family"), "F000")


def fact(model, name):
    return MEMORY[model].get(name) == "true"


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
        rom_end = 0x3FFF if fact(model, "option_area_4100") else 0x1FFF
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
# Lines of firmware.name that belong to no model (the models of those device.name
# lines share the line of another model).
UNUSED_FIRMWARE_LINES = {154, 158}


def firmware_kind(model):
    if family(model) != "F000":
        return "OTP"
    if fact(model, "flash_8051"):
        return "51F"
    if fact(model, "word14"):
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
    assert len(lines) == len(MODELS)  # one line per model slot, as firmware_list.h reads it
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
