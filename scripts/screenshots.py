"""Takes the pictures of the running program: into the docs folder the frame
and the About box, into the help's images folder each calculator and each
Tools window with a worked example from its help page typed in, named after
that page. Run by scripts/screenshots.sh, which provides the display, the bus
and, for --dark, the dark palette."""

import argparse
import subprocess
import sys

import pyatspi

import desktop

# Texts go in through the accessibility bus, the way a paste would; these
# pictures show results, the display test is the one that types.


def editable_fields(window):
    fields = []
    for node in desktop.walk(window):
        states = node.getState()
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and states.contains(pyatspi.STATE_EDITABLE) \
                and states.contains(pyatspi.STATE_ENABLED):
            x, y, _, _ = desktop.extents(node)
            fields.append((y, x, node))
    return [node for _, _, node in sorted(fields, key=lambda f: (f[0], f[1]))]


def fill(field, text):
    field.queryEditableText().setTextContents(text)
    desktop.wait_text(field, text)


def press(window, caption):
    desktop.click(desktop.find(window, caption, (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON)))


# Without the time of the capture in the file, a picture of an unchanged
# window is the same file again.
TIMELESS = ["-define", "png:exclude-chunks=date,time"]


def capture(node, path):
    x, y, w, h = desktop.extents(node)
    subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", *TIMELESS, path],
                   check=True, timeout=60)
    print(path)


def x_window(title):
    return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                          check=True, timeout=60, capture_output=True, text=True).stdout.split()[0]


def x_window_capture(title, path):
    subprocess.run(["import", "-window", x_window(title), *TIMELESS, path], check=True, timeout=60)
    print(path)


def calculator(app, caption, images, work):
    window = desktop.bring_to_front(app, caption)
    work(window)
    capture(window, f"{images}/{help_page[caption]}.png")


def tool(app, caption, images, work):
    """Opens a window from the Tools menu, which brings it to the front."""
    open_menu_item(app, "Tools", caption)
    window = desktop.find(app, caption, desktop.WINDOW_ROLES)
    work(window)
    capture(window, f"{images}/{help_page[caption]}.png")


def open_menu_item(app, menu, item):
    desktop.click(desktop.find(app, menu, (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)))
    desktop.click(desktop.find(app, item, (pyatspi.ROLE_MENU_ITEM,)))


# Each window's help page, whose name its picture takes.
help_page = {
    "Odds Converter": "oddsconv",
    "Odds Inverter": "oddsinverter",
    "Arbitrage Calculator": "arbcalc",
    "Probability Calculator": "perccalc",
    "Parlay Calculator": "parlcalc",
    "Odds Calculator": "oddscalc",
    "Bet Settler": "betsettler",
    "Fair Odds": "fairodds",
    "Lay and Hedge": "layhedge",
    "Match Odds": "matchodds",
    "Bet Ledger": "betledger",
}


def odds_labels(button, typed, last_label):
    def work(window):
        fill(editable_fields(window)[0], typed)
        press(window, button)
        # The label's name carries its value once the results are in.
        desktop.find(window, last_label)
    return work


def outcomes(button, prices):
    def work(window):
        press(window, f"{len(prices)} Outcomes")
        for field, price in zip(editable_fields(window), prices):
            fill(field, price)
        press(window, button)
    return work


def parlay(window):
    x0, _, _, _ = desktop.extents(window)
    fields = editable_fields(window)
    # Legs 1 to 7 in the left column, 8 to 14 in the right one.
    legs = sorted((f for f in fields if desktop.extents(f)[0] < x0 + 160), key=lambda f: desktop.extents(f)[:2])
    wager = next(f for f in fields if desktop.extents(f)[0] >= x0 + 160)
    for leg, price in zip(legs, ["2.5", "4/5", "-150", "+120"]):
        fill(leg, price)
    fill(wager, "10")
    press(window, "Calculate Win Pay")


def match_odds(window):
    for field, count in zip(editable_fields(window), ["10", "5", "5", "6", "6", "8"]):
        fill(field, count)
    press(window, "Calculate Odds")


def shows(window, name, text):
    """Waits for the result field known by that name to show the help page's figure."""
    desktop.wait_text(desktop.find(window, name, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)), text)


def named_fields(window, texts):
    """Types each text into the field that a screen reader knows by its name."""
    for name, text in texts.items():
        fill(desktop.find(window, name, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)), text)


def choose(window, item):
    """Opens the window's first drop-down list with a click and clicks the item,
    as a user does. A drop-down list is known on the bus by its caption; the
    item it shows is the one selected in its list."""
    combo = min((node for node in desktop.walk(window) if node.getRole() == pyatspi.ROLE_COMBO_BOX),
                key=lambda node: desktop.extents(node)[1::-1])  # top first, then left
    desktop.click(combo)
    choice = desktop.find(combo, item, (pyatspi.ROLE_LIST_ITEM,))
    desktop.click(choice)
    desktop.wait_for(f'the drop-down list to show "{item}"',
                     lambda: choice.getState().contains(pyatspi.STATE_SELECTED))


# The worked examples of the Tools windows' help pages.
def trixie(window):
    choose(window, "trixie")
    named_fields(window, {"Unit stake": "10", "Price 1": "5/1", "Price 2": "5/1", "Price 3": "5/1"})
    press(window, "Settle Bet")
    shows(window, "Returns", "3240.00")


def shin_book(window):
    choose(window, "Shin")
    named_fields(window, {"Price 1": "4.20", "Price 2": "3.70", "Price 3": "1.95", "Budget": "100",
                          "Your probability (%)": "30", "Bankroll": "1000", "Kelly fraction": "0.5"})
    press(window, "Remove Margin")
    shows(window, "Kelly stake", "40.63")


def free_bet_lay(window):
    named_fields(window, {"Back stake": "10", "Back odds": "5.0", "Lay odds": "5.5", "Commission (%)": "5"})
    choose(window, "Free bet, stake not returned")
    press(window, "Calculate Lay")
    shows(window, "Lay stake", "7.34")


def expected_goals(window):
    named_fields(window, {"Home expected goals": "1.5", "Away expected goals": "1.2"})
    press(window, "Price Match")
    shows(window, "Push (%)", "25.48")


def season(window):
    """The ledger that screenshots.sh made (a season of bench/gen-bets.awk's bets), one bet chosen."""
    desktop.find(window, "Scores")
    named_fields(window, {"Filter": "B365"})


def windows(app, docs, images):
    x_window_capture(desktop.TITLE, f"{docs}/frame.png")
    # From the top of the cascade down, so each title bar clicked is not under another window.
    calculator(app, "Probability Calculator", images, outcomes("Calculate Probability", ["2.5", "3.4", "3.0"]))
    calculator(app, "Odds Inverter", images, odds_labels("Invert Odds", "4/6", "US Odds = 150"))
    calculator(app, "Odds Converter", images, odds_labels("Convert Odds", "4/6", "US Odds = -150"))
    calculator(app, "Odds Calculator", images, match_odds)
    calculator(app, "Arbitrage Calculator", images, outcomes("Calculate Profit", ["2.10", "2.10"]))
    calculator(app, "Parlay Calculator", images, parlay)
    # Each Tools window opens whole, the frame growing to hold it.
    tool(app, "Bet Settler", images, trixie)
    tool(app, "Fair Odds", images, shin_book)
    tool(app, "Lay and Hedge", images, free_bet_lay)
    tool(app, "Match Odds", images, expected_goals)
    tool(app, "Bet Ledger", images, season)
    # The About box last: it is modal and has no button that closes it.
    open_menu_item(app, "Help", "About")
    x_window_capture("About", f"{docs}/about.png")


def dark(app, docs):
    """The frame with the Arbitrage Calculator in front, showing a profit."""
    window = desktop.bring_to_front(app, "Arbitrage Calculator")
    outcomes("Calculate Profit", ["5.0", "5.0", "5.0", "6.0"])(window)
    x_window_capture(desktop.TITLE, f"{docs}/dark.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    parser.add_argument("docs", help="folder of the README's pictures")
    parser.add_argument("images", nargs="?", help="folder of the help's pictures")
    parser.add_argument("--scale2", action="store_true", help="only the frame, as scale2.png")
    parser.add_argument("--dark", action="store_true", help="only the frame with results, as dark.png")
    args = parser.parse_args()
    process = subprocess.Popen([args.program])
    try:
        app = desktop.application(process.pid)
        if args.scale2:
            x_window_capture(desktop.TITLE, f"{args.docs}/scale2.png")
        elif args.dark:
            dark(app, args.docs)
        else:
            windows(app, args.docs, args.images)
        return 0
    finally:
        process.kill()
        process.wait()


if __name__ == "__main__":
    sys.exit(main())
