/* Of DOSNAMES: the message it prints. */
#define DOSNAMES_MESSAGE "found as DOS finds it"
