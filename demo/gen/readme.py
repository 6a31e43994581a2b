"""The demo's read-me "ReadMe.txt" in the data root, which the setup installs
and offers to open when it is done: a Windows text file (CR LF, Latin-1)."""
import os

TEXT = """\
Ombrelith Demo
==============

Thank you for trying the Ombrelith Demo. It is the first level of a
point-and-click adventure seen through your own eyes: the door of an old house
has fallen shut behind you, and you must find another way out. Look around,
pick up what you find, read the letters left behind, and work out how to go
on.


Installing
----------

Put the demo disc in the drive. If the setup does not start by itself, open
the disc and start QVSetup.exe.

1. Choose the language and press Continue.
2. Choose the type of installation and press Continue:
   - Demo copies the game and its pictures to your hard disk; the sounds,
     voices and movies are played from the disc, so keep the disc in the
     drive while you play.
   - Full copies everything; the disc is not needed to play.
3. Choose the folder to install to (Browse picks another one) and press
   Continue.
4. Press Continue to copy the files. When the copying is done, press Exit.
   With "Show ReadMe" ticked, this file opens.

The setup puts a shortcut on the desktop and a group in the Start menu.


Starting
--------

Start the game from its shortcut on the desktop or in the Start menu. With
the disc in the drive, the setup program on the disc offers "Play" as well.

The opening logo plays first; a press of ESC or SPACE skips it.


Playing with the mouse
----------------------

- Move the mouse to an edge of the screen to turn and look around.
- The cursor changes over things you can look at, take or use: click them.
- Click the satchel at the bottom left to open your inventory. Click an item
  to take it in hand, then click another item to use the two together, or
  close the inventory and click the item on something in the room. Click a
  cell with the item in hand to put it back.
- Messages appear on the notepad at the bottom and are spoken aloud.
- Letters you find can be read again at any time from the notebook.


The menus
---------

The main menu appears after the logo:
- New Game starts the demo from the beginning.
- Load continues a saved game.
- Options sets the picture filtering and whether notes are shown.
- Credits shows the demo's credits.
- Quit ends the game.

While playing, click the notebook at the bottom left for the game menu: the
letters, your notes, load, save, the options and quit. Back returns to the
game.


Saving
------

Open the notebook and choose Save, then click one of the six slots: the slot
shows a small picture of where you were. A slot that holds a game asks before
it is saved over. Load, in the notebook or in the main menu, lists the
same slots; click one and confirm to go on from there.


Uninstalling
------------

Choose "Uninstall" in the game's group in the Start menu, or start the setup
program on the disc and press "Uninstall". The game's files and its shortcuts
are removed.
"""


def make(out):
    with open(os.path.join(out, "ReadMe.txt"), "w", encoding="latin-1", newline="\r\n") as f:
        f.write(TEXT)
