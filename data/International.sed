<NOMSYS>General secondary education</NOMSYS>

<ASIG>
  <NOM>Mathematics</NOM>
  <MODG>ENG_MGE_MAT.lmo</MODG>
  <IMG>Mathematics.jpg</IMG>
  <MODB><MAT></MODB>
</ASIG>

<ASIG>
  <NOM>Physics</NOM>
  <MODG>ENG_MGE_FIS.lmo</MODG>
  <IMG>Physics.jpg</IMG>
  <MODB><FIS></MODB>
</ASIG>
