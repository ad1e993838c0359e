"""The game's content: machines, cards, cakes, themes, events, chests and items.

The table generator and the art generators both import this list, so that a row never names a
picture that nobody draws. No number that affects balance lives here (see `params.py`).

Sprites (folders under assets/)
  Cake/Cake{n}                 n = stage.cake_numbers[i]: the cake after stage.machines[:i], so 0
                               is the bare sponge and the last is the finished cake
  StageMap/Map_Stage/          theme.wall and theme.tile, for each of THEMES
  StageMap/MapCommon/          machine.closed_picture: the machine, dimmed, on a closed line
  Atlas/Main/                  machine.badge; event.point_icon and event.quest_icon;
                               CARD_SETS' background; SHOP_MARKS; PACKAGE_ICONS
  Event/                       event.banner
  Item/                        card.picture, for CARDS and every event.cards; ITEMS' and CHESTS'
                               pictures, but Icon_Shop_* (Atlas/Shop/) and the currency icons
                               (Atlas/Main/); Box_Back{art:02}, Box_Front{art:02}, Box_Cover{art:02}

Rigs and clips
  machine     rig "Spine/Machine/Machine_{key}/Machine_{key}", with the looping clips
              machine.clip("Idle", t) and machine.clip("Addon_Idle", t) for each topping t
  slot        machine.slot_clip(state, t) for each of SLOT_STATES and each topping t, all in the
              first rig of the shared slot template's normal or add-on set; a "Run" clip lasts 2 s
              and raises "Next_Hit"
  belt        "Belt_Run_{belt}" and "Belt_Tail_{belt}" for each of BELTS
  press       "Press_{press}_Idle" and "Press_{press}_Hit" for each of PRESSES
  cards       card.clip_base + each of card.clip_suffixes. Chefs (MOLD, MANAGER, SPECIAL), machine
              cards, slot cards and event cards have a rig each; "_01_Show" raises "Hit"
  part-timer  "PartTimer_01_Idle" and "PartTimer_01_Show", in the chefs' rig
  station     "Event_{id}_Idle", "Event_{id}_Run", "Event_Box_{id}_Idle", "Event_Box_{id}_Start"

Only the fruit dropper has several toppings; the other machines take their colours from the cake.
"""

from dataclasses import dataclass, replace

MAIN_GAME = 0
STAGE_ID_BASE = 20100

FRUITS = ("Cherry", "Strawberry", "Blueberry", "Orange")
SLOT_STATES = ("Idle", "Run", "Addon_Idle", "Addon_Run")


@dataclass(frozen=True)
class Machine:
    id: int
    key: str
    name: str
    colour: str
    body: str
    adds: str
    toppings: tuple = ("Default",)

    @property
    def number(self):
        return self.id % 100

    @property
    def badge(self):
        return f"Quest_{self.key}"

    @property
    def closed_picture(self):
        return f"Closed_{self.key}"

    @property
    def rig(self):
        return f"Machine_{self.key}"

    def clip(self, state, topping="{0}"):
        """Such as "Idle", or "Cherry_Idle" for a machine with several toppings."""
        return f"{topping}_{state}" if len(self.toppings) > 1 else state

    def slot_clip(self, state, topping="{0}"):
        """Such as "Icing_Run", or "Fruit_Cherry_Run" for a machine with several toppings."""
        return f"{self.key}_{self.clip(state, topping)}"


# In the order in which the campaign introduces them.
MACHINES = (
    Machine(40201, "Icing", "Icing Pourer", "#9B7BE8", "a vat that tips and pours",
            "a cap of icing with drips, in the icing colour"),
    Machine(40202, "Cream", "Cream Piper", "#62B6F0", "a giant piping bag, squeezed by paddles",
            "a ring of white cream swirls on top"),
    Machine(40203, "Fruit", "Fruit Dropper", "#E5394F", "a glass globe of fruit with a claw",
            "the cake's fruit, in the middle of the top", FRUITS),
    Machine(40204, "Sprinkle", "Sprinkle Shaker", "#FFD447", "a tall shaker that rattles",
            "many-coloured sprinkles over the top"),
    Machine(40205, "Drizzle", "Chocolate Fountain", "#8A5A44", "a three-bowl fountain",
            "zigzags of dark chocolate across the top"),
    Machine(40206, "Filling", "Jam Injector", "#FF7BA9", "a jam jar with a pumping syringe",
            "a stripe of filling round the side, in the accent colour"),
    Machine(40207, "Tier", "Tier Stacker", "#F29A4A", "an oven with a little crane",
            "a second, smaller tier, which carries the toppings of the top"),
    Machine(40208, "Wafer", "Wafer Roller", "#F2C078", "a mangle with two turning rollers",
            "two striped wafer rolls that stick out at the back"),
    Machine(40209, "Pearl", "Pearl Polisher", "#6FD6B5", "a tumbling drum",
            "a string of sugar pearls round the foot"),
    Machine(40210, "Ribbon", "Ribbon Winder", "#D96BC8", "a big spool on a spindle",
            "a ribbon with a bow round the side, in the accent colour"),
    Machine(40211, "Candle", "Candle Lighter", "#5CC94F", "a boiler with a flickering torch",
            "three lit candles"),
    Machine(40212, "Topper", "Star Forge", "#5A6BD8", "an anvil under a hammer",
            "a golden star on a stick, above everything"),
)
MACHINE_BY_KEY = {machine.key: machine for machine in MACHINES}


@dataclass(frozen=True)
class Card:
    """`kind` is also the grade: MANAGER normal, MACHINE rare, SLOT epic, SPECIAL legend."""

    id: int
    kind: str
    name: str
    colour: str
    species: str = None
    machine: Machine = None
    event_id: object = MAIN_GAME
    accessory: str = None

    @property
    def grade(self):
        return {"MACHINE": "rare", "SLOT": "epic", "SPECIAL": "legend"}.get(self.kind, "normal")

    @property
    def picture(self):
        return f"Card_{self.id}_{self.event_id}" if self.event_id else f"Card_{self.id}"

    @property
    def clip_base(self):
        if self.event_id:
            return f"Crew_{self.id}_{self.event_id}"
        if self.species:
            return f"Chef_{self.name}"
        return f"{self.kind.title()}_{self.machine.key}"

    @property
    def clip_suffixes(self):
        if self.event_id:
            return ("_Card", "_01_Idle", "_01_Show", "_01_Run")
        return ("_Card", "_01_Idle", "_01_Show") if self.species else ("_Card",)


PRESS_MANAGER = Card(50001, "MOLD", "Bruno", "#62B6F0", "bear")

# Per machine: its manager and its special card, a master chef in gold trim.
_CHEFS = (
    (("Miso", "cat"), ("Duchess", "cat")),
    (("Clover", "rabbit"), ("Buttercup", "cow")),
    (("Pip", "fox"), ("Mango", "monkey")),
    (("Biscuit", "dog"), ("Confetti", "unicorn")),
    (("Truffle", "pig"), ("Ganache", "bear")),
    (("Crumb", "mouse"), ("Marmalade", "tiger")),
    (("Bao", "panda"), ("Atlas", "elephant")),
    (("Rolo", "raccoon"), ("Maple", "deer")),
    (("Pebble", "penguin"), ("Opal", "rabbit")),
    (("Taffy", "sheep"), ("Velvet", "fox")),
    (("Wick", "frog"), ("Ember", "dragon")),
    (("Nova", "koala"), ("Regis", "lion")),
)


def cards_of(machine):
    """The manager, machine, slot and special card of a machine, in that order.

    The machine card shows the machine with its add-on, the slot card its golden slot tool.
    """
    (manager, manager_species), (master, master_species) = _CHEFS[machine.number - 1]
    number, colour = machine.number, machine.colour
    return (
        Card(50200 + number, "MANAGER", manager, colour, manager_species, machine),
        Card(50300 + number, "MACHINE", f"Turbo {machine.name}", colour, None, machine),
        Card(50400 + number, "SLOT", f"Golden {machine.key} Tool", colour, None, machine),
        Card(50500 + number, "SPECIAL", master, colour, master_species, machine),
    )


CARDS = (PRESS_MANAGER,) + tuple(card for machine in MACHINES for card in cards_of(machine))

BELTS = {"Slate": "#5B6080", "Cocoa": "#7A5548", "Teal": "#3F7F86"}
PRESSES = {"Pink": "#FF7BA9", "Blue": "#62B6F0", "Mint": "#6FD6B5", "Gold": "#FFC53D"}


@dataclass(frozen=True)
class Theme:
    """A room: `floor_colour` is also what shows behind the tiles."""

    key: str
    wall_colour: str
    floor_colour: str
    belt: str
    press: str
    motif: str

    @property
    def wall(self):
        return f"Wall_{self.key}"

    @property
    def tile(self):
        return f"Tile_{self.key}"


THEMES = {theme.key: theme for theme in (
    Theme("Bakery", "#A5E5CD", "#FBE3C4", "Slate", "Pink", "striped wallpaper, shelves of bread"),
    Theme("Garden", "#CDEBA0", "#F4EDCB", "Cocoa", "Mint", "a trellis and flower boxes"),
    Theme("Seaside", "#A8DCF7", "#FCEFCF", "Teal", "Blue", "portholes and bunting"),
    Theme("Cocoa", "#C99A7B", "#F3DCC3", "Cocoa", "Gold", "chocolate-bar panels and copper pipes"),
    Theme("Candy", "#FFC4DA", "#FDE9F0", "Slate", "Mint", "lollipops and candy stripes"),
    Theme("Palace", "#C9B8F2", "#F1EAFB", "Teal", "Gold", "arched windows and drapes"),
    Theme("Sunflower", "#FFE58A", "#F7EBC0", "Cocoa", "Gold", "a fence and tall sunflowers"),
    Theme("Blossom", "#FFD3E2", "#FFF0EC", "Cocoa", "Pink", "branches in bloom, falling petals"),
    Theme("Snow", "#BFE0F5", "#EEF6FC", "Slate", "Blue", "frosted windows, firs and icicles"),
    Theme("Pumpkin", "#8B74B8", "#F6D9B5", "Slate", "Gold", "a moon, bats and lanterns"),
    Theme("Lagoon", "#7FDCD8", "#FBF0D0", "Teal", "Mint", "waves, palms and shells"),
    Theme("Lantern", "#E8716B", "#FCE4C0", "Cocoa", "Gold", "paper lanterns and gold clouds"),
)}


@dataclass(frozen=True)
class Stage:
    """A stage and its cake. Shapes: round, square, heart, dome, hexagon, flower."""

    number: int
    name: str
    shape: str
    sponge: str
    icing: str
    accent: str
    fruit: str
    machines: tuple
    theme: Theme
    game_type: int = MAIN_GAME

    @property
    def id(self):
        return STAGE_ID_BASE + self.number

    @property
    def toppings(self):
        return tuple(self.fruit if self.fruit in machine.toppings else machine.toppings[0]
                     for machine in self.machines)

    @property
    def cake_numbers(self):
        first = self.game_type * 10000 + self.number * 100
        return tuple(range(first, first + len(self.machines) + 1))


def _machines(keys):
    return tuple(MACHINE_BY_KEY[key] for key in keys.split())


_VANILLA, _LEMON, _COCOA, _DARK = "#F2C078", "#FBDD7E", "#A9714B", "#74493A"
_VELVET, _MATCHA, _ROSE, _TARO = "#C8434F", "#B5D183", "#F9B9C4", "#C7AEE8"

# Name, shape, sponge, icing, accent, fruit, and the machines from line 1 down.
_RECIPES = (
    ("Sugar Sponge", "round", _VANILLA, "#FF7BA9", "#E5394F", "Cherry", "Icing"),
    ("Cream Square", "square", _LEMON, "#8FD3F4", "#FF7BA9", "Cherry", "Icing Cream"),
    ("Cherry Heart", "heart", _VANILLA, "#FF9EC0", "#E5394F", "Cherry", "Icing Cream Fruit"),
    ("Confetti Dome", "dome", _COCOA, "#FFF1C9", "#62B6F0", "Cherry", "Icing Cream Sprinkle"),
    ("Strawberry Daisy", "flower", _VANILLA, "#FFC2D4", "#E5394F", "Strawberry",
     "Icing Cream Sprinkle Fruit"),
    ("Mint Choc Cake", "round", _DARK, "#8FE3C6", "#5CC94F", "Cherry", "Icing Drizzle Cream Fruit"),
    ("Honeycomb Cake", "hexagon", _VANILLA, "#FFC53D", "#F29A4A", "Orange",
     "Icing Drizzle Sprinkle Fruit"),
    ("Blueberry Jam Cake", "square", _LEMON, "#B9A2F2", "#5A6BD8", "Blueberry",
     "Filling Icing Cream Sprinkle Fruit"),
    ("Matcha Hill", "dome", _MATCHA, "#7DBB5E", "#B5485A", "Strawberry",
     "Filling Icing Drizzle Cream Fruit"),
    ("Red Velvet Heart", "heart", _VELVET, "#FFF6E5", "#FFE1EA", "Strawberry",
     "Filling Icing Drizzle Sprinkle Fruit"),
    ("Lemon Lighthouse", "round", _LEMON, "#FFF08A", "#62B6F0", "Blueberry",
     "Tier Icing Cream Sprinkle Fruit"),
    ("Orange Sunset", "flower", _VANILLA, "#FFA552", "#E5394F", "Orange",
     "Filling Tier Icing Drizzle Cream Fruit"),
    ("Sea Salt Caramel", "square", _COCOA, "#E3A256", "#FFF6E5", "Cherry",
     "Filling Tier Icing Drizzle Cream Sprinkle"),
    ("Blue Lagoon", "hexagon", _LEMON, "#62C8F0", "#6FD6B5", "Orange",
     "Filling Icing Cream Sprinkle Wafer Fruit"),
    ("Coconut Island", "dome", _COCOA, "#FFFDF7", "#FFD447", "Orange",
     "Tier Icing Drizzle Sprinkle Wafer Fruit"),
    ("Black Forest", "round", _DARK, "#8A5A44", "#E5394F", "Cherry",
     "Filling Tier Icing Drizzle Cream Wafer Fruit"),
    ("Mocha Pearl", "square", _DARK, "#C99A7B", "#FFF6E5", "Cherry",
     "Filling Icing Drizzle Cream Pearl Sprinkle Wafer"),
    ("Hazelnut Crown", "hexagon", _COCOA, "#E8C39A", "#74493A", "Orange",
     "Tier Icing Drizzle Cream Pearl Wafer Fruit"),
    ("Truffle Heart", "heart", _DARK, "#A9714B", "#FF7BA9", "Strawberry",
     "Filling Tier Icing Cream Pearl Sprinkle Fruit"),
    ("Ribbon Gift Cake", "square", _VANILLA, "#7FDCD8", "#E5394F", "Cherry",
     "Tier Icing Drizzle Cream Pearl Sprinkle Fruit Ribbon"),
    ("Cotton Candy Cloud", "dome", _ROSE, "#BFE6FF", "#FF7BA9", "Blueberry",
     "Filling Tier Icing Cream Pearl Sprinkle Wafer Ribbon"),
    ("Taro Blossom", "flower", _TARO, "#9B7BE8", "#FFD447", "Blueberry",
     "Filling Icing Drizzle Cream Pearl Wafer Fruit Ribbon"),
    ("Birthday Surprise", "round", _LEMON, "#FF8FB8", "#62B6F0", "Strawberry",
     "Filling Tier Icing Cream Sprinkle Fruit Ribbon Candle"),
    ("Peach Parade", "heart", _ROSE, "#FFC09A", "#5CC94F", "Orange",
     "Filling Tier Icing Drizzle Pearl Sprinkle Wafer Fruit Candle"),
    ("Rainbow Carnival", "hexagon", _ROSE, "#FFE45C", "#9B7BE8", "Cherry",
     "Filling Tier Icing Drizzle Cream Sprinkle Wafer Ribbon Candle"),
    ("Starry Night", "dome", _DARK, "#5A6BD8", "#FFD447", "Blueberry",
     "Filling Tier Icing Cream Pearl Sprinkle Fruit Candle Topper"),
    ("Emerald Palace", "square", _MATCHA, "#3FBF8F", "#FFD447", "Cherry",
     "Tier Icing Drizzle Cream Pearl Wafer Fruit Ribbon Topper"),
    ("Ruby Rose", "flower", _VELVET, "#F0587A", "#FFF6E5", "Strawberry",
     "Filling Tier Icing Drizzle Cream Pearl Fruit Ribbon Candle Topper"),
    ("Royal Wedding", "heart", "#FBE8C8", "#FFFDF7", "#FF9EC0", "Strawberry",
     "Filling Tier Icing Cream Pearl Sprinkle Wafer Ribbon Candle Topper"),
    ("Golden Jubilee", "round", _VELVET, "#FFD447", "#9B7BE8", "Cherry",
     "Tier Icing Drizzle Cream Pearl Wafer Fruit Ribbon Candle Topper"),
)
_ROOMS = ("Bakery", "Garden", "Seaside", "Cocoa", "Candy", "Palace")
STAGES_PER_ROOM = 5

MAIN_STAGES = tuple(
    Stage(index + 1, *look, _machines(keys), THEMES[_ROOMS[index // STAGES_PER_ROOM]])
    for index, (*look, keys) in enumerate(_RECIPES))

# The station's crew: card id, kind, role and what tells the four apart.
_CREW = (
    (59010, "MACHINE", "Scout", "cap"),
    (59011, "MANAGER", "Keeper", "straw hat"),
    (59012, "MACHINE", "Gatherer", "headscarf"),
    (59013, "MACHINE", "Champion", "crown"),
)
_EVENT_LINES = (
    "Icing Cream",
    "Icing Cream Fruit",
    "Icing Cream Sprinkle Fruit",
    "Icing Drizzle Cream Sprinkle Fruit",
    "Filling Icing Drizzle Cream Sprinkle Fruit",
)


def crew_cards(event_id, colour=None, species=None):
    """The four station cards. The tables ask with "{0}", which the game fills with the event."""
    return tuple(Card(card_id, kind, role, colour, species, None, event_id, accessory)
                 for card_id, kind, role, accessory in _CREW)


@dataclass(frozen=True)
class Event:
    """Its stage n bakes main cake n in the event's colours, and so shares that cake's name."""

    id: int
    title: str
    point_name: str
    station: str
    theme: Theme
    species: str
    sponge: str
    icings: tuple
    accent: str
    fruit: str

    @property
    def point_icon(self):
        return f"Icon_EventPoint_{self.id}"

    @property
    def quest_icon(self):
        return f"Icon_EventQuest_{self.id}"

    @property
    def banner(self):
        return f"EventEnter_Bg_{self.id}"

    @property
    def cards(self):
        return crew_cards(self.id, self.accent, self.species)

    @property
    def stages(self):
        return tuple(
            replace(stage, sponge=self.sponge, icing=icing, accent=self.accent, fruit=self.fruit,
                    machines=_machines(keys), theme=self.theme, game_type=self.id)
            for stage, icing, keys in zip(MAIN_STAGES, self.icings, _EVENT_LINES))


# In the order of the rotation.
EVENTS = (
    Event(6, "Sunflower Fair", "Sunflower", "a flower bed with a watering can",
          THEMES["Sunflower"], "mouse", _COCOA,
          ("#FFD447", "#FFF08A", "#FFB83D", "#C5E37A", "#FFC53D"), "#5CC94F", "Orange"),
    Event(5, "Blossom Picnic", "Blossom", "a cherry tree that sheds into a basket",
          THEMES["Blossom"], "rabbit", _MATCHA,
          ("#FFC4DA", "#FFF0F5", "#FF9EC0", "#F2B8F0", "#FF7BA9"), "#FF7BA9", "Cherry"),
    Event(11, "Snowflake Feast", "Snowflake", "a snow globe with a crank",
          THEMES["Snow"], "penguin", "#D9ECFA",
          ("#FFFDF7", "#BFE6FF", "#8FD3F4", "#C9C2F7", "#62B6F0"), "#5A6BD8", "Blueberry"),
    Event(8, "Pumpkin Night", "Pumpkin", "a bubbling cauldron",
          THEMES["Pumpkin"], "cat", _DARK,
          ("#FF9A3D", "#9B7BE8", "#A5DB5C", "#FFB866", "#7E5CC9"), "#F2802A", "Orange"),
    Event(7, "Seashell Splash", "Seashell", "a giant clam in a rock pool",
          THEMES["Lagoon"], "frog", _LEMON,
          ("#7FDCD8", "#FFB3A0", "#62C8F0", "#A5F0D5", "#3FB8C9"), "#FF8A7A", "Strawberry"),
    Event(2, "Lantern Festival", "Lantern", "a pagoda stall that lights lanterns",
          THEMES["Lantern"], "panda", _VELVET,
          ("#FFD447", "#FF6B5E", "#FFE9B0", "#FFA552", "#F04A4A"), "#E5394F", "Orange"),
)

ALL_STAGES = MAIN_STAGES + tuple(stage for event in EVENTS for stage in event.stages)


@dataclass(frozen=True)
class CardSet:
    key: str
    colour: str
    card_ids: tuple

    @property
    def background(self):
        return f"Related_Bg_{self.key}"


CARD_SETS = (
    CardSet("Founders", "#FF7BA9", (50201, 50202, 50203)),
    CardSet("SweetTooth", "#F29A4A", (50204, 50205, 50206)),
    CardSet("Workshop", "#62B6F0", (50301, 50302, 50303)),
    CardSet("Builders", "#6FD6B5", (50207, 50208, 50209)),
    CardSet("GoldenTools", "#FFD447", (50401, 50402, 50403)),
    CardSet("Party", "#9B7BE8", (50210, 50211, 50212)),
    CardSet("Masters", "#E5394F", (50501, 50502, 50503)),
)


@dataclass(frozen=True)
class ChestLook:
    """`art` numbers the three parts of the opening box."""

    picture: str
    art: int
    look: str


CHESTS = (
    ChestLook("Quest_Box", 1, "a plain wooden crate"),
    ChestLook("Stage_Box", 2, "a pink cake box with a ribbon"),
    ChestLook("Shop_Box1", 3, "a wooden chest with iron bands"),
    ChestLook("Shop_Box2", 4, "a silver and blue chest"),
    ChestLook("Shop_Box3", 5, "a golden chest"),
    ChestLook("Shop_Box6", 6, "a mint picnic hamper"),
    ChestLook("Shop_Box7", 7, "a royal purple chest with jewels"),
    ChestLook("Shop_Box8", 8, "a red festival chest"),
    ChestLook("Shop_Box0", 1, "a small gift parcel"),
)

# Everything but cards that a player can hold or be shown: id and picture.
ITEMS = {
    10000: "Icon_Gold",
    10001: "Icon_Gold",
    10100: "Icon_Money",
    10200: "Icon_Bolt",
    10401: "Icon_Shop_time_01",
    10402: "Icon_Shop_time_02",
    10403: "Icon_Shop_time_03",
    10404: "Icon_Shop_time_04",
    10501: "Icon_Vip",
    10502: "Icon_Vip",
    10601: "PartTimer",
    10701: "BingoTicket",
    10801: "Icon_SeedCoin",
    10901: "adcoin",
    11001: "icon_pass",
    11002: "icon_pass",
}

# The sticker and ribbon behind a shop row's "Popular" or "Best value", and the packages' icons.
SHOP_MARKS = ("Sticker_Star", "Ribbon_Red")
PACKAGE_ICONS = ("Icon_Package_Gem", "Icon_Package_Nut", "Icon_Package_Card")
