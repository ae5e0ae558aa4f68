#!/usr/bin/env python3
"""Writes the fuzzers' seed inputs into fuzz/corpus/<target>/: a few small shipped files per
target, records like the ones the game saves, and the hostile cases the readers must survive
(wrong types, numbers past float and int range, deep nesting, a template that builds itself).
The encrypted records use openssl with the game's default passwords. Run it again after a
format change; it replaces the folders it writes."""
import json
import pathlib
import shutil
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
RES = ROOT / "resources"
OUT = ROOT / "fuzz" / "corpus"
RECORD_PASSWORD = "vk8m3hz2"    # the player record's file
PROGRESS_PASSWORD = "rwe4Tq7m"  # the progress files


def encrypt(text, password):
    key = password.encode().hex()
    return subprocess.run(["openssl", "enc", "-des-cbc", "-K", key, "-iv", key, "-a", "-A",
                           "-provider", "legacy", "-provider", "default"],
                          input=text.encode(), capture_output=True, check=True).stdout


def nested(depth, inner, open_="[", close="]"):
    return open_ * depth + inner + close * depth


def children(depth):
    return nested(depth, '{"name":"Leaf"}', '{"name":"N","children":[', "]}")


def particle_children(depth):
    return nested(depth, '{"duration":1}', '{"duration":1,"children":[', "]}")


RECORD = {"music": True, "sound": True, "blood": True, "vibration": True, "gameRuns": 3, "levelsCompleted": 2,
          "lastShownRateUsPanel": "", "levelsCounter": 4, "lvlStageAttemptsStandard": 2, "loopedLvlStandard": 1,
          "timeCurrLvlStandard": 31, "money": 740, "gems": 30, "playerName": "Ayame", "userId": "u-1",
          "saveDate": "12/24/2026 18:00:00", "totalPlayTime": {"ticks": 1234567890},
          "unlockedSkinsIds": ["Default", "Red"], "equipedSkinId": "Red", "visitedBonusLevelIDs": [3],
          "enemiesKilled": [{"mode": 1, "enemiesKilled": 5}, {"mode": 2, "enemiesKilled": 0}]}
RECORD_HOSTILE = {
    "wrong-types": '{"gameRuns":"x","music":1,"money":null,"unlockedSkinsIds":"Red","enemiesKilled":{}}',
    "int-limits": '{"gameRuns":2147483647,"levelsCounter":2147483647,"lvlStageAttemptsBombs":2147483647,'
                  '"loopedLvlKunais":2147483647,"timeCurrLvlStandard":2147483647,"money":-2147483648}',
    "huge-numbers": '{"gameRuns":1e300,"money":1e39,"gems":-1e300,"levelsCounter":9223372036854775807,'
                    '"totalPlayTime":{"ticks":1e300}}',
    "nan-like": '{"gameRuns":"NaN","money":"Infinity","gems":-0,"totalPlayTime":"nan"}',
    "deep-array": '{"unlockedSkinsIds":' + nested(5000, "1") + '}',
    "deep-object": nested(5000, "", '{"a":', "}"),
    "not-an-object": '[1,2,3]',
}
PROGRESS = '{"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":3,"isLocked":false},' \
           '{"absoluteLevelId":2,"levelScore":1,"isLocked":false},{"absoluteLevelId":3,"levelScore":0,"isLocked":true}]}'
PROGRESS_HOSTILE = {
    "wrong-types": '{"LevelsCompleted":[{"absoluteLevelId":"x","levelScore":null,"isLocked":1}]}',
    "huge-numbers": '{"LevelsCompleted":[{"absoluteLevelId":1e300,"levelScore":1e39,"isLocked":false}]}',
    "int-limits": '{"LevelsCompleted":[{"absoluteLevelId":2147483648,"levelScore":-2147483649,"isLocked":false}]}',
    "list-wrong-type": '{"LevelsCompleted":{"absoluteLevelId":1}}',
    "deep-array": '{"LevelsCompleted":' + nested(5000, "") + '}',
}
TEMPLATE_HOSTILE = {
    "deep-children": children(1000),
    "deep-array": '{"name":"A","position":' + nested(5000, "0") + '}',
    "self-template": '{"template":"Fuzz/Input"}',
    "self-through-factory": json.dumps({"name": "Loop", "components": [{"type": "ModeIndicatorFactory",
        "modesIndicatorsPrefabs": [{"mode": "Standard", "prefab": "Fuzz/Input"}]}]}),
    "huge-box": '{"name":"Box","components":[{"type":"Rigidbody2D"},{"type":"BoxCollider2D","size":[1e39,1e300]}]}',
    "huge-pose": '{"name":"Far","position":[1e39,-1e39],"rotation":1e300,"scale":1e39,'
                 '"components":[{"type":"Rigidbody2D"},{"type":"CircleCollider2D","radius":1e39}]}',
    "huge-polygon": '{"name":"Ground","components":[{"type":"Rigidbody2D","bodyType":"Static"},'
                    '{"type":"PolygonCollider2D","points":[[-1e39,0],[1e39,0],[0,1e300]]}]}',
    "wrong-types": '{"name":7,"layer":[],"children":{},"components":[{"type":"Rigidbody2D","mass":"heavy"}]}',
    "huge-sprite": '{"name":"S","scale":[1e30,1e30],"components":[{"type":"SpriteRenderer","sprite":"Props/Saw"}]}',
}
PARTICLE_HOSTILE = {
    "deep-children": particle_children(1000),
    "huge-numbers": '{"duration":1e39,"rateOverTime":1e300,"maxParticles":2147483647,"startSize":1e39,'
                    '"startSpeed":[1e39,1e300],"startLifetime":1e39}',
    "wrong-types": '{"duration":"long","looping":1,"maxParticles":1.5,"startColor":{},"children":"x"}',
    "deep-array": '{"startSize":' + nested(5000, "1") + '}',
}
RIG_HOSTILE = {
    "parent-cycle": '{"atlas":"NinjaAtlas","bones":[{"name":"A","parent":"B"},{"name":"B","parent":"A"}]}',
    "huge-numbers": '{"atlas":"NinjaAtlas","bones":[{"name":"Hips","position":[1e39,1e300],"rotation":1e39,'
                    '"scale":[1e39,-1e39],"order":2147483648,"piece":"Torso"}]}',
    "wrong-types": '{"atlas":5,"bones":{"name":"Hips"}}',
    "outside-atlas": '{"atlas":"../../etc/passwd","bones":[{"name":"Hips"}]}',
}
ATLAS_HOSTILE = {
    "huge-shapes": '{"pieces":{"Head":{"shapes":[{"type":"circle","center":[0,0],"radius":1e39}]},'
                   '"Torso":{"shapes":[{"type":"polygon","points":[[1e39,0],[0,1e300],[-1e39,0]]}]}}}',
    "wrong-types": '{"pieces":[1,2,3]}',
    "deep-array": '{"pieces":{"Head":{"shapes":' + nested(5000, "") + '}}}',
}
CLIP_HOSTILE = {
    "zero-length": '{"length":0,"loop":true,"curves":[{"bone":"Hips","property":"rotation","keys":[[0,0],[0,90]]}]}',
    "huge-numbers": '{"length":1e39,"curves":[{"bone":"Hips","property":"position","keys":[[1e300,[1e39,1e39]]]}],'
                    '"events":[{"time":-1e300,"name":"x"}]}',
    "wrong-types": '{"length":"1","curves":{"bone":1},"events":[1]}',
    "tiny-length": '{"length":1e-30,"loop":true,"events":[{"time":0,"name":"Step"}]}',
}
CONTROLLER_HOSTILE = {
    "bad-indices": '{"parameters":[{"name":"go","type":"trigger"}],"defaultState":99,"states":[{"name":"A","clip":"Idle"}],'
                   '"transitions":[{"from":"Nowhere","to":"A"},{"from":"AnyState","to":"A","canTransitionToSelf":true,'
                   '"conditions":[{"parameter":"go","mode":"If"}]}]}',
    "huge-numbers": '{"states":[{"name":"A","clip":"Idle","speed":1e39},{"name":"B","clip":"Dash","speed":-1e300}],'
                    '"transitions":[{"from":"A","to":"B","exitTime":1e39,"duration":1e300}]}',
    "self-loop": '{"states":[{"name":"A","clip":"Idle","speed":1}],"transitions":[{"from":"AnyState","to":"A",'
                 '"duration":0,"canTransitionToSelf":true}]}',
    "outside-clip": '{"states":[{"name":"A","clip":"../../../etc/passwd"}]}',
}
LANGUAGE_HOSTILE = {
    "formats": "[Modes_ModeLocked]\ntext={0:{1}} {99999999} {:>100000000} {\n[EndPanel_Level]\ntext={0:.{1}f}\n",
    "broken-lines": "[Mode_Standard\ntext\n=\n[]\ntext=" + "#^<br>" * 2000 + "\n",
    "binary": "\x00\xff[\x01]\ntext=\x00",
}
# Per target: the shipped files it starts from, its hostile cases and their file extension.
AUTHORED = [
    ("fuzz_template", ["Props/Saw.json", "Props/Spikes.json", "Props/Laser.json", "Standard/Level1_1.json",
                       "Sandbox/PhysicsSandbox.json"], TEMPLATE_HOSTILE, ".json"),
    ("fuzz_particles", ["Particles/Trail.json", "Particles/Sparks.json", "Particles/Blood.json",
                        "Particles/Explosion.json"], PARTICLE_HOSTILE, ".json"),
    ("fuzz_rig", ["Rigs/Humanoid.json"], RIG_HOSTILE, ".json"),
    ("fuzz_rig_atlas", ["Rigs/NinjaAtlas.json"], ATLAS_HOSTILE, ".json"),
    ("fuzz_animation_clip", ["Animations/Clips/Idle.json", "Animations/Clips/Dash.json",
                             "Animations/Clips/Death.json"], CLIP_HOSTILE, ".json"),
    ("fuzz_animator_controller", ["Animations/Player.json", "Animations/Hostage.json"], CONTROLLER_HOSTILE, ".json"),
    ("fuzz_language", ["Languages/Strings_English.ini"], LANGUAGE_HOSTILE, ".ini"),
]
SCRIPT = '[{"t":0.5,"press":[-4,-8]},{"t":0.7,"move":[2,-6]},{"t":0.9,"release":[2,-6]},' \
         '{"t":1.0,"press":[270,480],"screen":true},{"t":2.0,"key":"Escape"},{"t":2.5,"screenshot":"after-back.png"}]'
SCRIPT_HOSTILE = {
    "huge-numbers": '[{"t":1e300,"press":[1e39,-1e39]},{"t":1e39,"key":"A"}]',
    "wrong-types": '[{"t":"0","press":"x"},{"t":-1},{"key":7},{"t":0,"move":[1]}]',
    "deep-array": nested(5000, ""),
    "not-a-list": '{"t":0}',
}
COMMAND_LINES = {
    "headless-run": "--headless\n--template\nSandbox/PhysicsSandbox\n--seed\n7\n--seconds\n5\n--trace\nrun.jsonl",
    "level-run": "--headless\n--mode\nBombs\n--level\n3\n--until-outcome\n--screenshot\nend.png",
    "huge-numbers": "--seconds\n1e300\n--level\n99999999999\n--seed\n-1\n--width\n1e39\n--height\n0",
    "non-finite": "--seconds\nnan\n--seconds\ninf\n--seconds\n-0",
    "missing-values": "--script\n--seconds\n5\n--resources\n",
    "odd-paths": "--data-dir\n/dev/null\n--trace\n/dev/full\n--resources\n../../\n--template\n/etc/passwd",
}


def write(target, name, content):
    folder = OUT / target
    folder.mkdir(parents=True, exist_ok=True)
    data = content if isinstance(content, bytes) else content.encode("utf-8", "surrogateescape")
    (folder / name).write_bytes(data)


def shipped(target, *paths):
    for p in paths:
        write(target, p.replace("/", "_"), (RES / p).read_bytes())


def main():
    if OUT.exists():
        shutil.rmtree(OUT)
    record = json.dumps(RECORD, separators=(",", ":"))
    write("fuzz_player_data", "record.json", record)
    write("fuzz_player_data_file", "record.dat", encrypt(record, RECORD_PASSWORD))
    for name, text in RECORD_HOSTILE.items():
        write("fuzz_player_data", name + ".json", text)
        write("fuzz_player_data_file", name + ".dat", encrypt(text, RECORD_PASSWORD))
    write("fuzz_player_data_file", "encrypted-empty.dat", encrypt("", RECORD_PASSWORD))
    write("fuzz_player_data_file", "not-base64.dat", "%%%%")
    write("fuzz_progress", "progress.json", PROGRESS)
    write("fuzz_progress_file", "progress.bin", encrypt(PROGRESS, PROGRESS_PASSWORD))
    for name, text in PROGRESS_HOSTILE.items():
        write("fuzz_progress", name + ".json", text)
        write("fuzz_progress_file", name + ".bin", encrypt(text, PROGRESS_PASSWORD))

    for target, files, hostile, extension in AUTHORED:
        shipped(target, *files)
        for name, text in hostile.items():
            write(target, name + extension, text)
    write("fuzz_input_script", "script.json", SCRIPT)
    for name, text in SCRIPT_HOSTILE.items():
        write("fuzz_input_script", name + ".json", text)
    for name, text in COMMAND_LINES.items():
        write("fuzz_command_line", name + ".txt", text)


if __name__ == "__main__":
    main()
