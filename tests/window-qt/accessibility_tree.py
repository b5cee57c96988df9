"""The window as a screen reader reads it, through AT-SPI: each control by
its role and name, the lists with their rows, the source box never focused.

    accessibility_tree.py PROGRAM_NAME FOLDER_NAME FILE_NAME

FOLDER_NAME and FILE_NAME are a folder and a file of the folder the window
was started in."""
import sys
import time

import pyatspi

program, folder, file = sys.argv[1:4]
failures = []


def fail(message):
    failures.append(message)


def application():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == program:
                return app
        time.sleep(0.1)
    print(f"FAILED: no application {program!r} on the accessibility bus")
    sys.exit(1)


def nodes(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child)


def has(node, state):
    return node.getState().contains(state)


# The rows of a list: its descendants that carry a name, as a reader walks
# them (list items, or the cells of a tree or table).
ROW_ROLES = {"list item", "table cell", "tree item"}


def rows(node):
    return [n.name for n in nodes(node) if n is not node and n.getRoleName() in ROW_ROLES]


app = application()
# The window's content settles once the lists have read their folders.
time.sleep(1)
controls = [n for n in nodes(app) if n.getRoleName() not in ("application", "filler")]
by_role_and_name = {}
for node in controls:
    by_role_and_name.setdefault((node.getRoleName(), node.name), []).append(node)
    if node.getRoleName() in ROW_ROLES or node.getRoleName() == "table column header":
        continue
    if node.getRoleName() == "list" and node.parent.getRoleName() == "combo box":
        continue  # the open part of a drop-down list, named by it
    if node.getRoleName() == "label" and node.parent.name == "メッセージ":
        continue  # the status line, read by what it says
    if not node.name:
        fail(f"a {node.getRoleName()} has no name")
    elif node.name[-1] in " \u3000：:":
        fail(f"the {node.getRoleName()} {node.name!r} ends in a blank or a colon")

SOURCE_BOX = ("text", "変換元ﾌｫﾙﾀﾞ名")
DESTINATION_BOX = ("text", "変換先ﾌｧｲﾙ名")
SOURCE = "変換元ﾌｫﾙﾀﾞ名選択"
DESTINATION = "変換先ﾌｫﾙﾀﾞ名選択"
FOLDER_LIST_ROLES = {"tree", "list", "table", "tree table"}
expected = [
    ("label", "変換元ﾌｫﾙﾀﾞ名"), ("label", "変換先ﾌｧｲﾙ名"),
    SOURCE_BOX, DESTINATION_BOX, ("push button", "実行"), ("push button", "終了"),
    ("panel", SOURCE), ("panel", DESTINATION), ("panel", "メッセージ"),
    ("combo box", SOURCE), ("combo box", DESTINATION),
]
for key in expected:
    if key not in by_role_and_name:
        fail(f"no {key[0]} named {key[1]!r}")


def lists_in(frame, description):
    return [n for n in controls
            if n.name == frame and n.description == description
            and (n.getRoleName() in FOLDER_LIST_ROLES or n.getRoleName() == "combo box")]


for frame in (SOURCE, DESTINATION):
    for description in ("フォルダの一覧", "ドライブの一覧"):
        found = lists_in(frame, description)
        if len(found) != 1:
            fail(f"{len(found)} lists {description!r} named {frame!r}")
        elif not rows(found[0]):
            fail(f"the list {description!r} named {frame!r} shows no rows")
    folders = lists_in(frame, "フォルダの一覧")
    if folders and folder not in rows(folders[0]):
        fail(f"the folder list named {frame!r} has no row {folder!r}: {rows(folders[0])[:20]}")
files = lists_in(DESTINATION, "ファイルの一覧")
if len(files) != 1:
    fail(f"{len(files)} file lists named {DESTINATION!r}")
elif file not in rows(files[0]):
    fail(f"the file list has no row {file!r}: {rows(files[0])}")

for node in by_role_and_name.get(SOURCE_BOX, []):
    if has(node, pyatspi.STATE_FOCUSABLE) or has(node, pyatspi.STATE_ENABLED):
        fail("the source box can take the focus")
for key in (DESTINATION_BOX, ("push button", "実行"), ("push button", "終了")):
    for node in by_role_and_name.get(key, []):
        if not has(node, pyatspi.STATE_FOCUSABLE):
            fail(f"the {key[0]} {key[1]!r} cannot take the focus")

for node in controls:
    if node.getRoleName() in ROW_ROLES or node.getRoleName() == "table column header":
        continue
    print(f"{node.getRoleName()}: {node.name!r}" + (f" ({node.description})" if node.description else ""))
if failures:
    for message in failures:
        print("FAILED:", message)
    sys.exit(1)
print("Every control has its name; the lists show their rows.")
