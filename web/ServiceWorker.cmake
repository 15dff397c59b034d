# Writes the site's service worker with the files it keeps offline and a version that is their
# hash, so that a build that changes any of them replaces every player's copy.
# Run as cmake -DSITE=folder -DFILES=list -DTEMPLATE=service-worker.js.in -P ServiceWorker.cmake;
# -DFILE_LIST=file names a file that holds the list instead.
if(DEFINED FILE_LIST)
    file(READ ${FILE_LIST} FILES)
endif()
set(hashes)
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 ZELVOR_SITE_VERSION)
list(TRANSFORM FILES PREPEND "\"./")
list(TRANSFORM FILES APPEND "\"")
list(JOIN FILES ", " ZELVOR_CACHED_FILES)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
