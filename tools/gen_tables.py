#!/usr/bin/env python3
"""Writes the game's configuration tables under resources/Config/: the item registry (currencies, guns,
characters, paid goods, props, real items, pets, skills, missions), the monthly sign-in rewards, the daily
tasks, the achievements and the system parameters.

The rows and their balance live here as plain Python data; the output is deterministic. The game's XML
reader trims nothing and treats only the space as a blank, so leaf values stand on one line with their tags.
Usage: tools/gen_tables.py [resource root]   (default: the resources/ folder next to tools/)
"""

import math
import os
import sys

# ---------------------------------------------------------------------------------------------- writing


class Xml:
    """A tiny writer: elements with attributes, leaf values kept on their tag's line."""

    def __init__(self):
        self.lines = ['<?xml version="1.0" encoding="utf-8"?>']
        self.depth = 0

    @staticmethod
    def attrs(pairs):
        return "".join(f' {k}="{v}"' for k, v in pairs)

    def comment(self, text):
        self.lines.append("  " * self.depth + f"<!-- {text} -->")

    def open(self, tag, *pairs):
        self.lines.append("  " * self.depth + f"<{tag}{self.attrs(pairs)}>")
        self.depth += 1

    def close(self, tag):
        self.depth -= 1
        self.lines.append("  " * self.depth + f"</{tag}>")

    def leaf(self, tag, value=None, *pairs):
        pad = "  " * self.depth
        if value is None:
            self.lines.append(f"{pad}<{tag}{self.attrs(pairs)} />")
        else:
            self.lines.append(f"{pad}<{tag}{self.attrs(pairs)}>{value}</{tag}>")

    def text(self):
        return "\n".join(self.lines) + "\n"


def num(v):
    """Floats without a trailing '.0' where they are whole; always with a point otherwise."""
    if isinstance(v, float):
        s = repr(round(v, 6))
        return s[:-2] if s.endswith(".0") else s
    return str(v)


def pair(init, inc):
    return (("init", num(init)), ("inc", num(inc)))


# ---------------------------------------------------------------------------------------------- currencies

# id, kind, max count, icon, exchange rate (kept, unread)
CURRENCIES = [
    (9000, "GunFragment", 99999, "Icon_suipian", 0),
    (9001, "Chest", 999, "Icon_Chest", 0),
    (9002, "Crystal", 99999, "Icon_Crystal", 0),
    (9003, "MonsterSoul", 99999, "Icon_MonsterSoul", 0),
    (10000, "Energy", 999, "Icon_Energy", 0),
    (10001, "Coin", 99999999, "Icon_Coin", 1),
    (10002, "Diamond", 9999999, "Icon_Diamond", 1000),
]

# ---------------------------------------------------------------------------------------------- guns

# The power of a gun is Power + 64/63/32/51 per level of its four parameters: Power + 210 at levels 1 and
# Power + 2100 at levels 10. The ladder is laid so that each chapter's recommended power sits inside one
# gun's span and each endless map's range holds a gun. Race speeds grow 4.5 % a level; the upgraded top
# gun with its skills outruns the mission-70 field (about twice the AI base speeds) and endless map 3 (100).
GUNS = [
    # id, get type, fragments, rank, coin price, diamond price, power, race speed init, upgrade coins init
    dict(id=30001, get="Buy", frag=60, rank=1, coin=15000, dia=0, power=800, speed=44.0, up=600, model=1),
    dict(id=30002, get="Buy", frag=0, rank=1, coin=60000, dia=0, power=1800, speed=50.0, up=1200, model=2),
    dict(id=30003, get="Buy", frag=0, rank=2, coin=150000, dia=0, power=3000, speed=57.0, up=2000, model=3),
    dict(id=30004, get="Buy", frag=0, rank=2, coin=0, dia=680, power=4500, speed=63.0, up=3000, model=4),
    dict(id=30005, get="Buy", frag=0, rank=3, coin=380000, dia=0, power=6500, speed=70.0, up=4000, model=5),
    dict(id=30006, get="Buy", frag=0, rank=4, coin=0, dia=1980, power=9500, speed=78.0, up=6000, model=6),
    dict(id=30007, get="GunFragment", frag=300, rank=4, coin=0, dia=0, power=12000, speed=86.0, up=8000, model=7),
    # The lucky chest's big prize, or bought outright; the chest page shows its icon as "redcar".
    dict(id=30008, get="Chest_Buy", frag=0, rank=4, coin=0, dia=3280, power=15000, speed=94.0, up=10000, model=8,
         icon="Icon_10008"),
]


def write_guns(x):
    x.comment("Vehicle sets: the car with its boat and craft forms, prices and the four upgradable parameters.")
    x.open("GunCfg")
    for g in GUNS:
        i = g["id"]
        x.open("Gun", ("id", i), ("type", "Gun"), ("getType", g["get"]), ("needFragment", g["frag"]))
        x.leaf("Name", f"Item.{i}.Name")
        x.leaf("Desc", f"Item.{i}.Desc")
        x.leaf("MaxCount", 1)
        x.leaf("Icon", g.get("icon", f"Icon_Gun_{i}"))
        x.leaf("Prefab", f"Car/1300{g['model']}")
        x.leaf("PrefabBoat", f"Ship/Ship00{g['model']}")
        x.leaf("PrefabCraft", f"Craft/Craft00{g['model']}")
        x.leaf("Rank", g["rank"])
        x.leaf("Cost_Coin", g["coin"])
        x.leaf("Cost_Diamond", g["dia"])
        x.leaf("Power", g["power"])
        s = g["speed"]
        tier = GUNS.index(g)
        # Shown figures: speed as the player reads it (five times the world speed), the others on a 0-100 scale.
        x.leaf("Speed", None, *pair(s * 5, 0.045))
        x.leaf("No2", None, *pair(30.0 + 5 * tier, 0.06))
        x.leaf("Acc", None, *pair(32.0 + 5 * tier, 0.05))
        x.leaf("Drift", None, *pair(30.0 + 5 * tier, 0.06))
        x.leaf("R_Speed", None, *pair(s, 0.045))
        x.leaf("R_No2", None, *pair(2.0 + 0.1 * tier, 0.05))
        x.leaf("R_Acc", None, *pair(14.0 + 0.8 * tier, 0.03))
        x.leaf("R_Drift", None, *pair(45.0 + 2 * tier, 0.03))
        x.leaf("R_Drift_2", None, *pair(55.0 + 2 * tier, 0.03))
        x.leaf("R_MaxLv", 10)
        x.leaf("UpLevel_Coin", None, *pair(g["up"], 0.15))
        x.leaf("UpLevel_Diamond", None, *pair(0, 0.0))
        x.close("Gun")
    x.close("GunCfg")


# ---------------------------------------------------------------------------------------------- characters

# third skill key, its value at level 1 and at level 10
CHARACTERS = [
    dict(id=20001, coin=0, dia=0, rank=1, power=100, third="Character.Skill.CoinAdd", t1=1.0, t10=1.2, up=2000),
    dict(id=20002, coin=0, dia=300, rank=2, power=160, third="Character.Skill.MaFengWoAdd", t1=0.5, t10=2.0, up=3000),
    dict(id=20003, coin=80000, dia=0, rank=2, power=150, third="Character.Skill.HuDunAdd", t1=1.0, t10=4.0, up=3000),
    dict(id=20004, coin=0, dia=600, rank=3, power=220, third="Character.Skill.No2Add", t1=0.8, t10=2.8, up=4500),
]
CHARACTER_MAX_LEVEL = 10


def write_characters(x):
    x.comment("Drivers: race HP (first skill), a shown second skill and a third skill whose key says what it does.")
    x.open("CharacterCfg")
    for c in CHARACTERS:
        i = c["id"]
        x.open("Character", ("item_id", i), ("type", "Character"))
        x.leaf("Name", f"Item.{i}.Name")
        x.leaf("Desc", f"Item.{i}.Desc")
        x.leaf("MaxCount", 1)
        x.leaf("Icon", f"Icon_Character_{i}")
        x.leaf("Prefab", f"Character/{i}")
        x.leaf("Sound", "Character/vorner_system")
        x.leaf("Cost_Coin", c["coin"])
        x.leaf("Cost_Diamond", c["dia"])
        x.leaf("Power", c["power"])
        x.leaf("IsAI", "false")
        x.leaf("Rank", c["rank"])
        x.leaf("MaxLevel", CHARACTER_MAX_LEVEL)
        x.leaf("Skill_One", None, ("name", "Character.Skill.HP"), ("desc", "Character.Skill.HP.Desc"))
        x.leaf("Skill_Two", None, ("name", "Character.Skill.Control"), ("desc", "Character.Skill.Control.Desc"))
        x.leaf("Skill_Three", None, ("name", c["third"]), ("desc", c["third"] + ".Desc"))
        x.open("Level_Info")
        n = CHARACTER_MAX_LEVEL
        for lv in range(1, n + 1):
            f = (lv - 1) / (n - 1)
            hp = round(100 + 100 * f * (0.8 + 0.2 * c["rank"] / 3))
            control = round(60 + 100 * f * (0.7 + 0.1 * c["rank"]))
            third = round(c["t1"] + (c["t10"] - c["t1"]) * f, 3)
            power = c["power"] + 40 * (lv - 1)
            cost = 0 if lv == n else int(round(c["up"] * 1.25 ** (lv - 1), -2))
            x.leaf("info", None, ("level", lv), ("skill_one", min(hp, 200)), ("skill_two", min(control, 170)),
                   ("skill_three", num(float(third))), ("power", power), ("up2next_coin", cost),
                   ("up2next_diamond", 0))
        x.close("Level_Info")
        x.close("Character")
    x.close("CharacterCfg")


# ---------------------------------------------------------------------------------------------- paid goods

# Coin packs are exchanged for diamonds (PriceForFee is the diamonds): bigger packs give more per diamond.
COIN_PACKS = [(10003, 60000, 60, ""), (10004, 104000, 100, "FeeGoods.Bonus.4"), (10005, 220000, 200, "FeeGoods.Bonus.10"),
              (10029, 360000, 300, "FeeGoods.Bonus.20"), (10030, 600000, 450, "FeeGoods.Bonus.33")]
# Diamond packs are paid goods; PriceForFee is the purchase total they add (VIP 1 at 200, 2 at 800,
# 3 at 1500, 4 at 3000): the small pack and the second one together reach VIP 1.
DIAMOND_PACKS = [(10006, 60, 60, ""), (10007, 190, 180, "FeeGoods.Bonus.10"), (10008, 330, 300, "FeeGoods.Bonus.10"),
                 (10009, 690, 680, "FeeGoods.Bonus.10"), (10028, 1380, 1280, "FeeGoods.Bonus.10")]
# Gift packs: coins, diamonds, items, the purchase total they add, in store, and the price key.
GIFTS = [
    dict(id=10010, coin=20000, dia=60, items=[(50001, 5), (50005, 5), (50006, 5)], fee=10, store=True),
    dict(id=10011, coin=30000, dia=0, items=[(20002, 1)], fee=120, store=True),
    dict(id=10012, coin=30000, dia=0, items=[(30002, 1)], fee=120, store=True),
    dict(id=10013, coin=0, dia=0, items=[(50005, 3), (50006, 3), (50007, 3), (50008, 3)], fee=0, store=True,
         show="Price.Diamond.10"),
    dict(id=10014, coin=50000, dia=100, items=[(20004, 1)], fee=300, store=True),
    dict(id=10015, coin=50000, dia=100, items=[(30004, 1)], fee=300, store=True),
    dict(id=10016, coin=80000, dia=200, items=[(30007, 1), (50001, 5)], fee=300, store=True),
    dict(id=10017, coin=2000, dia=20, items=[], fee=10, store=False),
    dict(id=10018, coin=5000, dia=60, items=[], fee=10, store=False),
    dict(id=10019, coin=0, dia=0, items=[], fee=0, store=False, show="Price.Diamond.500"),
    dict(id=10020, coin=0, dia=0, items=[], fee=0, store=False),
    dict(id=10021, coin=0, dia=0, items=[], fee=60, store=False),
    dict(id=10022, coin=0, dia=0, items=[], fee=60, store=False),
    dict(id=10023, coin=0, dia=0, items=[], fee=60, store=False),
    dict(id=10024, coin=0, dia=0, items=[], fee=60, store=False),
    dict(id=10025, coin=0, dia=0, items=[], fee=0, store=False, show="Price.Diamond.400"),
    dict(id=10026, coin=0, dia=0, items=[], fee=60, store=False),
    dict(id=10027, coin=0, dia=0, items=[], fee=0, store=False, show="Price.Diamond.300"),
]


def fee_price_key(fee):
    """Real-money packs show their price; PriceForFee counts in tenths of the shown unit."""
    return f"Price.Fee.{fee}"


def write_fee_common(x, i, icon, discount, store, show, fee):
    x.leaf("Name", f"Item.{i}.Name")
    x.leaf("Desc", f"Item.{i}.Desc")
    x.leaf("MaxCount", 1)
    x.leaf("Icon", icon)
    if discount:
        x.leaf("Discount", discount)
    x.leaf("IsInStore", "true" if store else "false")
    x.leaf("PriceForShow", show)
    x.leaf("PriceForFee", fee)
    x.leaf("SPFeeCode", f"kivoracer.{i}")


def write_fee_goods(x):
    x.comment("Paid goods: coin packs (exchanged for diamonds), diamond packs and gift packs.")
    x.open("FeeGoodsCfg")
    for n, (i, count, price, discount) in enumerate(COIN_PACKS, 1):
        x.open("FeeGoods", ("item_id", i), ("type", "GoodsCurrencyCoin"))
        write_fee_common(x, i, f"Icon_CoinPack_{n}", discount, True, f"Price.Diamond.{price}", price)
        x.leaf("CostType", 1)
        x.leaf("CurrencyCount", count)
        x.close("FeeGoods")
    for n, (i, count, fee, discount) in enumerate(DIAMOND_PACKS, 1):
        x.open("FeeGoods", ("item_id", i), ("type", "GoodsCurrencyDiamond"))
        write_fee_common(x, i, f"Icon_DiamondPack_{n}", discount, True, fee_price_key(fee), fee)
        x.leaf("CostType", 2)
        x.leaf("CurrencyCount", count)
        x.close("FeeGoods")
    for g in GIFTS:
        i = g["id"]
        x.open("FeeGoods", ("item_id", i), ("type", "GoodsGift"))
        show = g.get("show") or fee_price_key(g["fee"])
        write_fee_common(x, i, f"Icon_Gift_{i}", "", g["store"], show, g["fee"])
        x.leaf("CoinsReward", g["coin"])
        x.leaf("DiamondReward", g["dia"])
        if g["items"]:
            x.leaf("ItemReward", None, ("itemIdList", ",".join(str(a) for a, _ in g["items"])),
                   ("itemNumList", ",".join(str(b) for _, b in g["items"])))
        x.close("FeeGoods")
    x.close("FeeGoodsCfg")


# ---------------------------------------------------------------------------------------------- props

# id, max count, coin price, diamond price, prop kind, parameter
PROPS = [
    (50001, 999, 0, 5, 1, 50.0),    # HP vial
    (50002, 99, 0, 20, 0, 0.0),     # endless ticket
    (50003, 999, 500, 0, 0, 9.0),   # shield
    (50004, 999, 800, 0, 0, 6.0),   # ultimate
    (50005, 999, 200, 0, 0, 0.0),   # race props: nitro, missile, invisibility, shield (bought ten at a time)
    (50006, 999, 300, 0, 0, 0.0),
    (50007, 999, 250, 0, 0, 0.0),
    (50008, 999, 250, 0, 0, 0.0),
]


def write_props(x):
    x.comment("Consumables: the HP vial, the endless ticket, the shield, the ultimate and the four race props.")
    x.open("Item")
    for i, cap, coin, dia, kind, param in PROPS:
        x.open("ItemCfg", ("item_id", i), ("type", "Prop"))
        x.leaf("Name", f"Item.{i}.Name")
        x.leaf("Desc", f"Item.{i}.Desc")
        x.leaf("MaxCount", cap)
        x.leaf("Icon", f"Icon_Prop_{i}")
        x.leaf("Cost_Coin", coin)
        x.leaf("Cost_Diamond", dia)
        x.leaf("PropType", kind, ("param_1", num(param)))
        x.close("ItemCfg")
    x.close("Item")


# ---------------------------------------------------------------------------------------------- pets

# Perk values: chances in 0..1, except 40003 (seconds of invisibility on a boost pad).
PETS = [
    dict(id=40001, get="Buy", frag=0, rank=1, coin=8000, dia=0, partner=20001, buff="SpeedAdd", bp=0.05,
         skill=(0.2, 0.08), power=120),
    dict(id=40002, get="Buy", frag=0, rank=2, coin=8000, dia=0, partner=20002, buff="No2Add", bp=0.1,
         skill=(0.15, 0.1), power=180),
    dict(id=40003, get="Chest_Buy", frag=0, rank=3, coin=0, dia=200, partner=20003, buff="AccAdd", bp=0.1,
         skill=(1.0, 0.1), power=260),
    dict(id=40004, get="Buy", frag=0, rank=3, coin=0, dia=200, partner=20001, buff="DriftAdd", bp=0.1,
         skill=(0.15, 0.1), power=260),
    dict(id=40005, get="Buy", frag=0, rank=4, coin=0, dia=200, partner=20004, buff="SpeedAdd", bp=0.08,
         skill=(0.2, 0.1), power=360),
    dict(id=40006, get="GunFragment", frag=150, rank=2, coin=0, dia=0, partner=20003, buff="DriftAdd", bp=0.1,
         skill=(0.2, 0.09), power=200),
]
PET_CLIPS = {}  # pet id -> the clip its model plays when shown; "null" where the model has none


def write_pets(x):
    x.comment("Pets: a race perk that grows with the level and a bonus with the partner driver.")
    x.open("PetCfg")
    for p in PETS:
        i = p["id"]
        x.open("Pet", ("id", i), ("type", "Pet"), ("getType", p["get"]), ("needFragment", p["frag"]))
        x.leaf("Name", f"Item.{i}.Name")
        x.leaf("Desc", f"Item.{i}.Desc")
        x.leaf("Icon", f"Icon_Pet_{i}")
        x.leaf("Prefab", f"Pet/Pet{i - 40000:03d}")
        x.leaf("ShowAction", PET_CLIPS.get(i, "null"))
        x.leaf("Rank", p["rank"])
        x.leaf("CpId", p["partner"])
        x.leaf("Cost_Coin", p["coin"])
        x.leaf("Cost_Diamond", p["dia"])
        x.leaf("Power", p["power"])
        x.leaf("R_SkillType", 0)
        x.leaf("R_MaxLv", 10)
        x.leaf("SkillName", f"Pet.Skill.{i}.Name")
        x.leaf("SkillDesc", f"Pet.Skill.{i}.Desc", ("speed", "Pet.SpeedDesc"))
        x.leaf("CpBuff", None, ("type", p["buff"]), ("param", num(p["bp"])), ("desc", f"Pet.CpBuff.{p['buff']}"))
        x.leaf("Damage", None, *pair(60.0 + 20 * p["rank"], 0.08))
        x.leaf("Speed", None, *pair(20.0 + 5 * p["rank"], 0.06))
        x.leaf("SkillParam", None, *pair(*p["skill"]))
        x.leaf("R_Damage", None, *pair(0.0, 0.0))
        x.leaf("R_Speed", None, *pair(5.0 + p["rank"], 0.06))
        x.leaf("R_SkillParam", None, *pair(*p["skill"]))
        x.leaf("UpLevel_Coin", None, *pair(1500 * p["rank"], 500 * p["rank"]))
        x.leaf("UpLevel_Kill", None, *pair(10 * p["rank"], 5 * p["rank"]))
        x.close("Pet")
    x.close("PetCfg")


# ---------------------------------------------------------------------------------------------- skills

# id, rank, value at level 1 (percent), growth per level, coin price to learn, crystal price to learn
SKILLS = [
    (11001, 1, 3.0, 0.18, 2000, 15),   # top speed
    (11002, 1, 5.0, 0.18, 1500, 12),   # nitro duration
    (11003, 1, 4.0, 0.18, 1500, 12),   # acceleration
    (11004, 2, 4.0, 0.15, 1800, 14),   # steering
    (11005, 2, 2.0, 0.18, 2500, 18),   # top speed as a car
    (11006, 3, 3.0, 0.18, 2500, 18),   # top speed as a boat
    (11007, 3, 3.0, 0.18, 2500, 18),   # top speed as a craft
]


def write_skills(x):
    x.comment("Skills: permanent percentage bonuses, learned and raised with coins and crystals.")
    x.comment("The loader reads a row's children strictly in this order.")
    x.open("SkillCfg")
    for i, rank, init, inc, coin, crystal in SKILLS:
        x.open("Skill", ("id", i), ("type", "Skill"))
        x.leaf("Name", f"Item.{i}.Name")
        x.leaf("Desc", f"Item.{i}.Desc")
        x.leaf("Icon", f"Icon_Skill_{i}")
        x.leaf("IconBtn", f"Icon_Skill_{i}")
        x.leaf("Rank", rank)
        x.leaf("Cost_Coin", None, *pair(coin, 0.25))
        x.leaf("Cost_Crystal", None, *pair(crystal, 0.25))
        x.leaf("MaxLvl", 10)
        x.leaf("CD", None, ("name", "Skill.CD.Name"), *pair(0.0, 0.0))
        x.leaf("Param", None, ("name", f"Skill.{i}.Param"), *pair(init, inc))
        x.close("Skill")
    x.close("SkillCfg")


# ---------------------------------------------------------------------------------------------- missions

CHAPTERS = 7
# Lap lengths of the generated tracks (tools/trackgen), for the time limits.
LAP_LENGTH = {"shouji01": 3731, "shouji02": 3894, "shouji03": 3648, "shouji04": 3073, "shouji05": 3129}
MODE_PATTERN = ["JingSuSai", "JingSuSai", "TaoTaiSai", "JingSuSai", "XianShiSai",
                "JingSuSai", "TaoTaiSai", "DuiKangSai", "XianShiSai", "DuiKangSai"]
SCENES = ["shouji01", "shouji02", "shouji03", "shouji04", "shouji05"]


def balanced_gun(dps):
    """The first gun whose power span (levels 1 to 10) reaches the recommended power."""
    for g in GUNS:
        if g["power"] + 2100 >= dps:
            return g
    return GUNS[-1]


def time_limit(scene, laps, dps):
    """Seconds that the gun a mission is balanced for makes at three quarters of its level-1 top speed."""
    seconds = LAP_LENGTH[scene] * laps / (0.75 * balanced_gun(dps)["speed"])
    return float(5 * math.ceil(seconds / 5))


def mission_row(n):
    """The chapter mission n (1..70)."""
    chapter, show = (n - 1) // 10 + 1, (n - 1) % 10 + 1
    mode = MODE_PATTERN[show - 1]
    boss = show == 10
    # Each chapter has a home track and visits the next one; from chapter 3 on some runs go backward.
    scene = SCENES[(chapter - 1 + (1 if show in (4, 5, 9) else 0)) % 5]
    backward = chapter >= 3 and show in (2, 6, 9)
    laps = {"JingSuSai": 2, "TaoTaiSai": 3, "DuiKangSai": 2, "XianShiSai": 1}[mode] + (1 if chapter >= 5 else 0)
    dps = 900 + int(round(147.1 * (n - 1)))
    deadline = {"TaoTaiSai": 30.0 - chapter, "XianShiSai": time_limit(scene, laps, dps)}.get(mode, 0.0)
    first_coin = int(round(800 + 200 * (n - 1), -1)) * (2 if boss else 1)
    return dict(
        id=n, chapter=chapter, show=show, mode=mode, boss=boss, scene=scene, backward=backward, laps=laps,
        deadline=deadline,
        need_star=int(1.6 * (n - 1)) if boss else 0,
        need_pre=0 if n == 1 else 1,
        first_coin=first_coin, first_crystal=(10 + n // 2) * (2 if boss else 1), fragment=15 if boss else 3,
        common_coin=int(round(first_coin * 0.4, -1)), common_crystal=3 + n // 10,
        # Mission 1 asks for at most the first gun's power at levels 1 (800 + 210), so the first race
        # starts without the power warning; every later mission asks a little more.
        dps=dps,
        sec=round(70.0 * laps),
    )


ENDLESS = [(1000, 1, "shouji01", 4338, 300), (1001, 2, "shouji03", 5382, 450), (1002, 3, "shouji04", 9032, 600)]


def write_mission(x, m, endless=False):
    attrs = [("id", m["id"]), ("type", "Mission"), ("ChapterId", m["chapter"]), ("MissionShowId", m["show"])]
    if endless:
        attrs.append(("EndlessMode", 1))
    x.open("Mission", *attrs)
    if not endless:
        x.leaf("ChapterTitle", f"ChapterTitle_{m['chapter']}")
        x.leaf("ChapterDesc", f"Chapter.{m['chapter']}.Desc")
    x.leaf("Desc", f"Mission.Desc.{m['mode']}")
    x.leaf("NeedStarCnt", m["need_star"])
    x.leaf("NeedPreMissionStar", m["need_pre"])
    x.leaf("IsBoss", "true" if m["boss"] else "false")
    x.leaf("SceneName", m["scene"])
    x.leaf("IsBackward", "true" if m["backward"] else "false")
    x.leaf("RaceMode", m["mode"])
    x.leaf("Lap", m["laps"])
    x.leaf("Deadline", num(float(m["deadline"])))
    x.leaf("StarCond1Desc", f"Mission.StarCond.{m['mode']}.1")
    x.leaf("StarCond2Desc", f"Mission.StarCond.{m['mode']}.2")
    x.leaf("StarCond3Desc", f"Mission.StarCond.{m['mode']}.3", ("sec", num(float(m["sec"]))))
    x.leaf("TimeLimit", num(float(m["sec"])))
    x.leaf("FirstPassAward", None, ("Coin", m["first_coin"]), ("Crystal", m["first_crystal"]),
           ("Fragment", m["fragment"]))
    x.leaf("CommonAward", None, ("Coin", m["common_coin"]), ("Crystal", m["common_crystal"]))
    x.leaf("BetterDPS", m["dps"])
    x.leaf("WeatherResId", 0)
    x.close("Mission")


def write_missions(x):
    x.comment("Chapter missions 1-70 (ten per chapter, the tenth the boss) and the three endless maps.")
    x.comment("The loader reads a row's children strictly in this order.")
    x.open("MissionCfg")
    for n in range(1, CHAPTERS * 10 + 1):
        write_mission(x, mission_row(n))
    for i, show, scene, dps, coin in ENDLESS:
        write_mission(x, dict(id=i, chapter=0, show=show, mode="TiaoZhanSai", boss=False, scene=scene,
                              backward=False, laps=3, deadline=0.0, need_star=0, need_pre=0, first_coin=coin,
                              first_crystal=10, fragment=0, common_coin=coin, common_crystal=10, dps=dps,
                              sec=240), endless=True)
    x.close("MissionCfg")


def write_item_info(path):
    x = Xml()
    x.open("ItemInfo")
    write_guns(x)
    write_characters(x)
    x.comment("Currencies and counted resources.")
    x.open("CurrencyCfg")
    for i, kind, cap, icon, rate in CURRENCIES:
        x.open("Currency", ("item_id", i), ("type", kind))
        x.leaf("Name", f"Item.{i}.Name")
        x.leaf("Desc", f"Item.{i}.Desc")
        x.leaf("MaxCount", cap)
        x.leaf("Icon", icon)
        x.leaf("RateExchange", rate)
        x.close("Currency")
    x.close("CurrencyCfg")
    write_fee_goods(x)
    write_props(x)
    x.comment("Real items: named and shown only; the game has none at present.")
    x.leaf("RealItemCfg", None)
    write_pets(x)
    write_skills(x)
    write_missions(x)
    x.close("ItemInfo")
    save(path, x.text())


# ---------------------------------------------------------------------------------------------- sign-in

# One reward per sign-in of the month; day 7, 14, 21, 28 and 31 are the big ones. Both month parities
# give the same value with different goods.
SIGNIN_ODD = [
    (10001, 2000), (9002, 20), (50005, 3), (10000, 50), (9003, 20), (50006, 3), (10002, 20),
    (10001, 3000), (9000, 10), (50007, 3), (9002, 30), (50001, 2), (9003, 30), (10002, 30),
    (10001, 5000), (50008, 3), (9000, 15), (50002, 2), (9002, 40), (10000, 100), (10002, 40),
    (10001, 8000), (9003, 40), (50005, 5), (9000, 20), (9001, 1), (9002, 50), (10002, 60),
    (10001, 10000), (9000, 30), (10002, 100),
]
SIGNIN_EVEN = [
    (10001, 2000), (9003, 20), (50006, 3), (10000, 50), (9002, 20), (50005, 3), (10002, 20),
    (10001, 3000), (9000, 10), (50008, 3), (9003, 30), (50002, 2), (9002, 30), (10002, 30),
    (10001, 5000), (50007, 3), (9000, 15), (50001, 2), (9003, 40), (10000, 100), (10002, 40),
    (10001, 8000), (9002, 40), (50006, 5), (9000, 20), (9001, 1), (9003, 50), (10002, 60),
    (10001, 10000), (9000, 30), (10002, 100),
]


def write_sign_in(path):
    x = Xml()
    x.open("SignInCfg")
    for tag, rows in (("MonthOdd", SIGNIN_ODD), ("MonthEven", SIGNIN_EVEN)):
        x.comment(f"{tag}: the n-th sign-in of a month gives day n's reward.")
        x.open(tag)
        for day, (item, count) in enumerate(rows, 1):
            x.open("Day", ("id", day))
            x.leaf("RewardItemId", item)
            x.leaf("RewardCount", count)
            x.leaf("IsVipEffect", "true" if item != 9001 else "false")
            x.close("Day")
        x.close(tag)
    x.close("SignInCfg")
    save(path, x.text())


# ---------------------------------------------------------------------------------------------- daily tasks

# Each day draws the summary task and one task of each level 1, 2, 3, of three different kinds.
TASKS = [
    (2000, "TotalTask", 0, 3, 0, 10),
    (2001, "PickUpCoin", 1, 100, 1000, 0), (2002, "WinCount", 1, 2, 1000, 0), (2003, "Get3StarCount", 1, 1, 1500, 0),
    (2004, "PickUpCoin", 2, 300, 2500, 0), (2005, "WinCount", 2, 4, 2500, 0), (2006, "Get3StarCount", 2, 2, 0, 5),
    (2007, "PickUpCoin", 3, 600, 0, 10), (2008, "WinCount", 3, 6, 0, 10), (2009, "Get3StarCount", 3, 4, 0, 15),
]


def write_tasks(path):
    x = Xml()
    x.open("Task")
    for i, kind, star, cond, coin, dia in TASKS:
        x.leaf("info", None, ("id", i), ("type", kind), ("starCnt", star), ("desc", f"DailyTask.{kind}.Desc"),
               ("award_Coin", coin), ("award_Diamond", dia), ("cond1", cond))
    x.close("Task")
    save(path, x.text())


# ---------------------------------------------------------------------------------------------- achievements

# Chains per kind, step 1 first; the goals grow and so do points and awards. The last steps pay diamonds.
ACHIEVEMENT_CHAINS = [
    ("StarCnt", [10, 30, 60, 120, 210]),
    ("PickUpCoin", [1000, 5000, 20000, 50000, 100000]),
    ("WinCnt", [5, 20, 50, 100, 200]),
    ("SignInCnt", [3, 7, 15, 30, 60]),
    ("GunCnt", [2, 3, 4, 5, 7]),
    ("GunLvUpCnt", [10, 30, 60, 100]),
    ("CharaCnt", [2, 3, 4]),
    ("CharaLvUpCnt", [5, 15, 27]),
    ("SkillLvUpCnt", [5, 20, 40, 70]),
    ("FinishMission", [11, 21, 31, 41, 51, 61, 70]),
]


def write_achievements(path):
    x = Xml()
    x.open("Achievement")
    next_id = 3001
    for kind, goals in ACHIEVEMENT_CHAINS:
        x.comment(kind)
        for step, goal in enumerate(goals, 1):
            last = step == len(goals)
            coin = 0 if last else 1000 * step * step
            dia = 20 * step if last else 0
            x.leaf("info", None, ("id", next_id), ("type", kind), ("step", step),
                   ("name", f"Achievement.{kind}.Name"), ("desc", f"Achievement.{kind}.Desc"),
                   ("PointCnt", 10 * step), ("award_Coin", coin), ("award_Diamond", dia), ("cond1", goal))
            next_id += 1
    x.close("Achievement")
    save(path, x.text())


# ---------------------------------------------------------------------------------------------- system

SYS_PARAMS = [
    ("Spid", 1001), ("GameVersion", "1.0.1"), ("ShowVersion", "1.0.1"), ("VersionCode", "101"),
    ("DirDomain", "dir.kivoracer.example"), ("DirHost", "dir.kivoracer.example"), ("DirPort", 35110),
    ("QuitGame", 0), ("PauseGame", 0), ("CsPhone", "400-000-0000"), ("SwitchId", 1),
]


def write_sys_param(path):
    x = Xml()
    x.open("SysParam")
    for k, v in SYS_PARAMS:
        x.leaf(k, v)
    x.close("SysParam")
    save(path, x.text())


# ---------------------------------------------------------------------------------------------- main

def save(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    cfg = os.path.join(root, "Config")
    write_item_info(os.path.join(cfg, "ItemInfo", "ItemInfo.xml"))
    write_sign_in(os.path.join(cfg, "SignInSys", "SignInCfg.xml"))
    write_tasks(os.path.join(cfg, "Task", "DailyTask.xml"))
    write_achievements(os.path.join(cfg, "Achievement", "Achievement.xml"))
    write_sys_param(os.path.join(cfg, "SysParam", "SysParam.xml"))


if __name__ == "__main__":
    main()
