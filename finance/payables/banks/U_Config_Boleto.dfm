inherited F_Config_Boleto: TF_Config_Boleto
  Caption = 'Detalhes Pagamento Eletr'#244'nico'
  Width = 460
  Height = 260
  object lbOrdem: TLabel
    Left = 8
    Top = 48
    Width = 90
    Height = 15
    Caption = 'Ordem'
  end
  object edtOrdem: TDBEdit
    Left = 104
    Top = 44
    Width = 60
    Height = 21
    DataSource = DS_Linhas
    DataField = 'ORDEM'
  end
  object lbNomeCampo: TLabel
    Left = 8
    Top = 74
    Width = 90
    Height = 15
    Caption = 'Campo'
  end
  object edtNomeCampo: TDBEdit
    Left = 104
    Top = 70
    Width = 200
    Height = 21
    DataSource = DS_Linhas
    DataField = 'NOME_CAMPO'
  end
  object btnNomeCampo: TSpeedButton
    Left = 308
    Top = 70
    Width = 23
    Height = 21
    Hint = 'Pesquisa Propriet'#225'rio'
  end
  object lbDescricao: TLabel
    Left = 8
    Top = 100
    Width = 90
    Height = 15
    Caption = 'Descri'#231#227'o'
  end
  object edtDescricao: TDBEdit
    Left = 104
    Top = 96
    Width = 330
    Height = 21
    DataSource = DS_Linhas
    DataField = 'DESCRICAO'
  end
  object lbPosicao: TLabel
    Left = 8
    Top = 126
    Width = 90
    Height = 15
    Caption = 'Posi'#231#227'o'
  end
  object edtPosicao: TDBEdit
    Left = 104
    Top = 122
    Width = 60
    Height = 21
    DataSource = DS_Linhas
    DataField = 'POSICAO'
  end
  object lbTamanho: TLabel
    Left = 176
    Top = 126
    Width = 60
    Height = 15
    Caption = 'Tamanho'
  end
  object edtTamanho: TDBEdit
    Left = 240
    Top = 122
    Width = 60
    Height = 21
    DataSource = DS_Linhas
    DataField = 'TAMANHO'
  end
  object rgTipo: TDBRadioGroup
    Left = 8
    Top = 152
    Width = 300
    Height = 44
    Caption = ' Tipo '
    Columns = 2
    DataSource = DS_Linhas
    DataField = 'TIPO'
    Items.Strings = (
      'C'#243'digo Barra'
      'Linha Digit'#225'vel')
  end
end
