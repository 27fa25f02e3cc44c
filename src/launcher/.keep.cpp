// keeps the launcher library non-empty while it has no other source
