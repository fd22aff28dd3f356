"""Turns the text sources of music and effects into samples. docs/sound.md describes both notations."""
