"""The program on a real display with Orca, the screen reader, running beside
it: two odds typed into the Probability Calculator and 4/6 into the Odds
Converter with real key events, each calculator's button clicked, the results
read back through their screen-reader names and found in what Orca speaks
while the focus stays on the button; then Lay and Hedge opened from the Tools
menu, where Tab reaches "Bet kind" and Orca speaks its caption and the item it
shows, and Ctrl+F4 minimises it; then Ctrl+X typed in the Odds Converter's
field ends the program with 0.

Run under Xvfb and a private D-Bus session (run_display_test.sh does both)."""

import subprocess
import sys

import pyatspi

import desktop
import screenreader

TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)


def type_into(window, name, typed):
    field = desktop.find(window, name, TEXT_ROLES)
    desktop.click(field)
    desktop.wait_for(f'the focus in "{name}"', lambda: desktop.focused(field))
    desktop.xdotool("type", "--delay", "60", typed)
    desktop.wait_text(field, typed)
    return field


def calculate(window, orca, caption, spoken):
    """Clicks the button and waits until Orca has spoken each result; the
    announcement leaves the focus on the button."""
    button = desktop.find(window, caption, (pyatspi.ROLE_PUSH_BUTTON,))
    since = orca.mark()
    desktop.click(button)
    orca.wait_spoken(since, spoken)
    if not desktop.focused(button):
        raise AssertionError(f'the focus left "{caption}" when the results were announced')
    print("Orca spoke:", ", ".join(spoken))


def main(program):
    orca = screenreader.Orca()
    process = subprocess.Popen([program])
    try:
        app = desktop.application(process.pid)
        # From the top of the cascade down, so each title bar clicked is not under another window.
        # The calculators share field names ("Odds 1"): each is looked for in its own window.
        window = desktop.bring_to_front(app, "Probability Calculator")
        desktop.click(desktop.find(window, "2 Outcomes", (pyatspi.ROLE_RADIO_BUTTON,)))
        type_into(window, "Odds 1", "1.91")
        type_into(window, "Odds 2", "1.91")
        calculate(window, orca, "Calculate Probability",
                  ["Margin = 4.71", "Probability (%) 1 = 50", "Probability (%) 2 = 50"])

        window = desktop.bring_to_front(app, "Odds Converter")
        field = type_into(window, "Odds to convert", "4/6")
        shown = ["EU Odds = 1.67", "UK Odds = 2/3", "US Odds = -150"]
        calculate(window, orca, "Convert Odds", shown)
        # Each label's name carries its value.
        for name in shown:
            desktop.wait_text(desktop.find(window, name, (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)), name)
            print(name)
        # A Tools window's list box is spoken by its caption, with the item it shows.
        desktop.click(desktop.find(app, "Tools", (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)))
        desktop.click(desktop.find(app, "Lay and Hedge", (pyatspi.ROLE_MENU_ITEM,)))
        tool = desktop.find(app, "Lay and Hedge", desktop.WINDOW_ROLES)
        stake = desktop.find(tool, "Back stake", TEXT_ROLES)
        desktop.click(stake)
        desktop.wait_for('the focus in "Back stake"', lambda: desktop.focused(stake))
        kind = desktop.find(tool, "Bet kind", (pyatspi.ROLE_COMBO_BOX,))
        since = orca.mark()
        for _ in range(4):
            desktop.xdotool("key", "Tab")
        desktop.wait_for('the focus in "Bet kind"', lambda: desktop.focused(kind))
        orca.wait_spoken(since, ["Bet kind", "Qualifying bet"])
        print("Orca spoke:", ", ".join(orca.spoken(since)))
        desktop.xdotool("key", "ctrl+F4")
        desktop.wait_for("Lay and Hedge minimised", lambda: tool.getState().contains(pyatspi.STATE_COLLAPSED))
        # The cursor goes back into the field; the menu's shortcut still ends the program.
        desktop.click(field)
        desktop.wait_for("the focus back in the odds field", lambda: desktop.focused(field))
        desktop.xdotool("key", "ctrl+x")
        code = process.wait(timeout=30)
        print(f"exit code {code}")
        return 0 if code == 0 else 1
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        orca.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
