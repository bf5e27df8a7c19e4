# Orca loads this from the display test's own settings folder at start-up.
# Speech is on but has no speech server, so Orca plays nothing and still logs
# each utterance ("SPEECH OUTPUT: '...'") in its debug log, which is written
# line by line here so the test can read it while Orca runs.
import orca.debug
import orca.settings

orca.settings.enableSpeech = True
orca.settings.speechServerFactory = ""
orca.settings.speechFactoryModules = []
orca.debug.debugFile.reconfigure(line_buffering=True)
