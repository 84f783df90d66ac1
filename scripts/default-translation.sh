#!/usr/bin/env bash
# Prepares the default translation in the user's data folder. The import is not built yet, so
# there is nothing to prepare.
echo "Quorel: the import of a translation is not built yet; no default translation was prepared."
