"""The generator of the bundled content; scripts/gen_content.py runs it."""

