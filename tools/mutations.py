"""Damage for one data file, as a careless disk, a bad download or a hostile player would do it.

Each mutation takes the file's bytes and a seeded random source and returns the damaged bytes and a
short description; the same seed always gives the same damage. JSON files get structural damage
(a value of the wrong type, deep nesting, huge or non-finite numbers, a huge string) besides byte
flips and truncation; the encrypted records get the same damage inside their plain text, then are
encrypted again, or have their Base64 damaged directly.
"""
import json
import subprocess

# A value being replaced is first set to this string, then the dumped text has it swapped for raw
# text that Python's own JSON writer would not produce (NaN, 1e300, nesting deeper than its limit).
_MARK = "\u0001mutation\u0001"
_MARK_TEXT = json.dumps(_MARK)

DEPTHS = [64, 200, 1000, 20000, 200000]
HUGE_NUMBERS = ["1e39", "1e300", "-1e300", str(2**63)]
NON_FINITE = ["NaN", "Infinity", "-Infinity"]
HUGE_STRING_LENGTHS = [100_000, 2 << 20, 33 << 20]
WRONG_TYPES = ['"x"', "7", "-1", "0.5", "true", "null", "{}", "[]", '{"a":1}', "[1,2]"]

# The two passwords every shipped record uses (the game's defaults).
USER_PASSWORD = "vk8m3hz2"
FILE_PASSWORD = "rwe4Tq7m"


def record_password(name):
    """The password of an encrypted record in the data folder, or None for any other file."""
    if name == "userPreferences.dat":
        return USER_PASSWORD
    if name.startswith("pgrs_") and name.endswith(".bin"):
        return FILE_PASSWORD
    return None


def _des(data, password, decrypt):
    key = password.encode("ascii").hex()
    args = ["openssl", "enc", "-des-cbc", "-K", key, "-iv", key, "-a", "-A",
            "-provider", "legacy", "-provider", "default"]
    if decrypt:
        args.append("-d")
    done = subprocess.run(args, input=data, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError("openssl: " + done.stderr.decode(errors="replace").strip())
    return done.stdout


def decrypt(base64_text, password):
    return _des(base64_text.strip(), password, decrypt=True)


def encrypt(plain, password):
    return _des(plain, password, decrypt=False)


# --- byte damage -------------------------------------------------------------------------------

def byte_flips(data, rng):
    if not data:
        return b"\xff", "one byte written into an empty file"
    out = bytearray(data)
    count = rng.randint(1, 16)
    for _ in range(count):
        at = rng.randrange(len(out))
        out[at] ^= rng.randint(1, 255)
    return bytes(out), f"{count} byte flips"


def truncation(data, rng):
    at = rng.randrange(len(data)) if data else 0
    return data[:at], f"cut at byte {at} of {len(data)}"


# --- structural damage to JSON -----------------------------------------------------------------

def _slots(node, out):
    """Every (container, key) whose value can be replaced, depth first."""
    items = node.items() if isinstance(node, dict) else enumerate(node) if isinstance(node, list) else ()
    for key, value in items:
        out.append((node, key))
        _slots(value, out)
    return out


def _kind(value):
    if isinstance(value, bool):
        return "bool"
    if isinstance(value, (int, float)):
        return "number"
    if isinstance(value, str):
        return "string"
    if isinstance(value, dict):
        return "object"
    if isinstance(value, list):
        return "array"
    return "null"


def _pick(slots, rng, prefer):
    """A slot, preferring values of kind `prefer` when the file has any."""
    liked = [s for s in slots if _kind(s[0][s[1]]) == prefer] if prefer else []
    return rng.choice(liked if liked and rng.random() < 0.8 else slots)


def _replace(tree, container, key, raw):
    container[key] = _MARK
    text = json.dumps(tree, indent=2, ensure_ascii=False)
    return text.replace(_MARK_TEXT, raw, 1).encode()


def _where(container, key):
    return f"member {key!r}" if isinstance(container, dict) else f"entry {key}"


def wrong_type(tree, slots, rng):
    container, key = _pick(slots, rng, None)
    old = _kind(container[key])
    raw = rng.choice([t for t in WRONG_TYPES if _kind(json.loads(t)) != old])
    return _replace(tree, container, key, raw), f"{_where(container, key)} ({old}) set to {raw}"


def deep_children(tree, slots, rng):
    objects = [(c, k) for c, k in slots if isinstance(c[k], dict)]
    depth = rng.choice(DEPTHS)
    raw = '[{"children":' * depth + "[]" + "}]" * depth
    if isinstance(tree, dict) and (not objects or rng.random() < 0.3):
        holder = tree
    elif objects:
        container, key = rng.choice(objects)
        holder = container[key]
    else:
        return deep_arrays(tree, slots, rng)
    holder["children"] = _MARK
    text = json.dumps(tree, indent=2, ensure_ascii=False).replace(_MARK_TEXT, raw, 1)
    return text.encode(), f'"children" nested {depth} deep'


def deep_arrays(tree, slots, rng):
    container, key = _pick(slots, rng, "array")
    depth = rng.choice(DEPTHS)
    return _replace(tree, container, key, "[" * depth + "]" * depth), f"{_where(container, key)} as arrays {depth} deep"


def huge_number(tree, slots, rng):
    container, key = _pick(slots, rng, "number")
    raw = rng.choice(HUGE_NUMBERS)
    return _replace(tree, container, key, raw), f"{_where(container, key)} set to {raw}"


def non_finite(tree, slots, rng):
    container, key = _pick(slots, rng, "number")
    raw = rng.choice(NON_FINITE)
    return _replace(tree, container, key, raw), f"{_where(container, key)} set to {raw}"


def huge_string(tree, slots, rng):
    container, key = _pick(slots, rng, "string")
    length = rng.choice(HUGE_STRING_LENGTHS)
    return _replace(tree, container, key, '"' + "A" * length + '"'), f"{_where(container, key)} as a {length}-character string"


JSON_MUTATIONS = {
    "wrong_type": wrong_type,
    "deep_children": deep_children,
    "deep_arrays": deep_arrays,
    "huge_number": huge_number,
    "non_finite": non_finite,
    "huge_string": huge_string,
}
BYTE_MUTATIONS = {"byte_flips": byte_flips, "truncation": truncation}


# --- the text files (language files: key = value lines) ----------------------------------------

def _text_value(data, rng, raw, what):
    lines = data.split(b"\n")
    values = [i for i, line in enumerate(lines) if b"=" in line]
    if not values:
        return byte_flips(data, rng)
    at = rng.choice(values)
    lines[at] = lines[at].split(b"=", 1)[0] + b"= " + raw
    return b"\n".join(lines), f"line {at + 1} value set to {what}"


TEXT_MUTATIONS = {
    "huge_number": lambda d, r: _text_value(d, r, r.choice(HUGE_NUMBERS).encode(), "a huge number"),
    "non_finite": lambda d, r: _text_value(d, r, r.choice(NON_FINITE).encode(), "a non-finite number"),
    "huge_string": lambda d, r: _text_value(d, r, b"A" * r.choice(HUGE_STRING_LENGTHS), "a huge string"),
}


def mutate_plain(data, rng):
    """One mutation of a plain file's bytes: (bytes, kind, description)."""
    tree = None
    try:
        tree = json.loads(data)
    except ValueError:
        pass
    slots = _slots(tree, []) if isinstance(tree, (dict, list)) else []
    structural = JSON_MUTATIONS if slots else TEXT_MUTATIONS if tree is None else {}
    kind = rng.choice(sorted(BYTE_MUTATIONS) + sorted(structural))
    if kind in BYTE_MUTATIONS:
        out, what = BYTE_MUTATIONS[kind](data, rng)
    elif slots:
        out, what = structural[kind](tree, slots, rng)
    else:
        out, what = structural[kind](data, rng)
    return out, kind, what


def mutate_record(data, password, rng):
    """One mutation of an encrypted record: inside its plain text, or of the Base64 itself."""
    if rng.random() < 0.2:
        kind = rng.choice(["base64_flips", "base64_truncation"])
        out, what = (byte_flips if kind == "base64_flips" else truncation)(data, rng)
        return out, kind, what + " in the Base64 text"
    plain, kind, what = mutate_plain(decrypt(data, password), rng)
    return encrypt(plain, password), kind, what + " in the decrypted text"

