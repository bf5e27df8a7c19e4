# The maker's addresses and copyright line: build-time settings.
set(KESTRANE_HOME_URL "https://www.kestrane.example/" CACHE STRING "Home page opened by Help and the About box")
set(KESTRANE_HOME_CAPTION "&www.kestrane.example" CACHE STRING "Help menu caption of the home page; its first letter is the access key")
set(KESTRANE_EMAIL "support@kestrane.example" CACHE STRING "Contact e-mail address shown in the About box")
set(KESTRANE_COPYRIGHT "Copyright (C) 2026 Kestrane Software" CACHE STRING "Copyright line of the About box")
